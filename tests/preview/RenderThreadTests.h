#pragma once
// What the render thread's tests share: a started thread with what it reports counted on the
// test's own thread, the photos they make and the requests they send.
#include "PreviewTestPhotos.h"
#include "preview/ControlImageThread.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace PreviewTest {

// The full-size work runs at a low priority: on a busy machine (the tests run side by side) it
// may wait long for a processor.
constexpr int FullSizeWaitMs = 120000;

// Counts what the render thread reports, on the test's own thread (queued), so the counts are
// read without racing the thread.
class Recorder : public QObject
{
public:
    explicit Recorder(CControlImageThread& thread)
    {
        connect(&thread, &CControlImageThread::Show, this, [this] { ++shows; }, Qt::QueuedConnection);
        connect(&thread, &CControlImageThread::SignalNoResult, this,
                [this](quint64 serial, int reason) { ends.append({serial, reason}); },
                Qt::QueuedConnection);
        connect(&thread, &CControlImageThread::FullSizeKept, this,
                [this](quint64 serial) { kept.append(serial); }, Qt::QueuedConnection);
        connect(&thread, &CControlImageThread::SignalDisplayGSMessage, this,
                [this](const QString& extension) { notices.append(extension); }, Qt::QueuedConnection);
    }
    int shows = 0;
    QList<QPair<quint64, int>> ends;
    QList<quint64> kept;
    QStringList notices;
};

// The pixel of the result at a place of the full-size result (the result may be a working
// copy, Factor of it).
inline QRgb FullPixel(const SPreviewResult& result, int x, int y)
{
    return PixelAccess::PixelAt(result.Result.Image(), int(x * result.Factor), int(y * result.Factor));
}

// A started render thread with its recorder.
struct SRendering
{
    CControlImageThread thread;
    Recorder seen{thread};
    SRendering() { thread.start(); }
};

// The photos of a test program and the requests its tests send.
class CRenderThreadFixture
{
protected:
    QTemporaryDir dir;
    QString photo;         // 1600 x 1200, red left half, blue right half
    QString photoB;        // 800 x 600
    QString bigPhoto;      // 4000 x 3000
    // 2000 x 1500: the full-size work runs at a low priority and may get a small share of a
    // busy machine's processors; a photo of this size keeps it within the waits.
    QString wholePhoto;

    // The engine set up and the photos made, once per program.
    bool MakePhotos()
    {
        SetUpEngine();
        if (!dir.isValid())
            return false;
        photo = dir.filePath("photo.jpg");
        photoB = dir.filePath("photo-b.jpg");
        bigPhoto = dir.filePath("big.jpg");
        wholePhoto = dir.filePath("whole.jpg");
        return MakePhoto(photo, 1600, 1200) && MakePhoto(photoB, 800, 600) && MakePhoto(bigPhoto, 4000, 3000)
               && MakePhoto(wholePhoto, 2000, 1500);
    }

    // Before each test: single pages, and no status left from the test before.
    static void ResetProfile()
    {
        CUserProfile::GetInstance()->MultipageWrite = 0;
        CUserProfile::GetInstance()->SetStatusText(QString());
    }

    // A result made on a copy shows what a render from scratch on a thread of its own shows.
    static void SameAsAFreshRender(const SPreviewResult& shown, const SPreviewRequest& request)
    {
        SRendering fresh;
        fresh.thread.RequestRender(request);
        QTRY_COMPARE_WITH_TIMEOUT(fresh.seen.shows, 1, 20000);
        SPreviewResult first;
        QVERIFY(fresh.thread.TakeResult(first));
        QVERIFY(shown.Factor < 1);
        QCOMPARE(shown.FullSize, first.FullSize);
        QVERIFY(PixelAccess::Read(shown.Zoomed.Image(), "RGBA") == PixelAccess::Read(first.Zoomed.Image(), "RGBA"));
    }

    static SPreviewRequest Request(const QString& path, const QList<SFilterRecord>& filters = {},
                                   double zoom = 25, double fit = 25)
    {
        SPreviewRequest r;
        r.Path = path;
        r.Filters = filters;
        r.Viewport = QSize(400, 300);
        r.Zoom = zoom;
        r.FitZoom = fit;
        return r;
    }
};

}

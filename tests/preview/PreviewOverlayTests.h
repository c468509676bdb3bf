#pragma once
// The overlay editing of the preview view, driven with the mouse; built twice, at device pixel
// ratio 1 and 2 (tst_previewoverlay.cpp, tst_previewoverlay_2x.cpp).
#include "PreviewTestPhotos.h"
#include "PreviewViewHost.h"
#include "engine/filters/ImageFilters.h"
#include "engine/marks/ScreenRatio.h"
#include "preview/ControlImage.h"
#include "preview/OverlayPlacement.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace PreviewTest;

class TestPreviewOverlay : public QObject
{
    Q_OBJECT

public:
    explicit TestPreviewOverlay(double ratio) : expectedRatio(ratio) {}

private:
    double expectedRatio;
    QTemporaryDir dir;
    QString photo;     // 1600 x 1200 in a 600 x 400 view: shown 533 x 400 at (33, 0), scale 1/3
    QString logo;      // 200 x 100

    static SFilterRecord TextRecord(int code, double marginX, double marginY, double size = 20)
    {
        SFilterRecord r = Filter(FilterId::Text, {});
        r.Values[1] = code;
        r.Values[2] = marginX;
        r.Values[3] = marginY;
        r.Values[9] = size;
        r.Values[14] = double(qRgb(255, 255, 255));
        r.Texts[0] = QStringLiteral("Glimmerset");
        r.Texts[1] = QStringLiteral("Arial");
        return r;
    }

    SFilterRecord LogoRecord(int code, double scale = 50) const
    {
        SFilterRecord r = Filter(FilterId::Logo, {});
        r.Values[0] = code;
        r.Values[1] = 20;
        r.Values[2] = 20;
        r.Values[6] = scale;
        r.Texts[0] = logo;
        return r;
    }

    // The view in overlay mode with one record, its photo shown and the frame drawn.
    std::unique_ptr<SViewHost> Editing(const SFilterRecord& record)
    {
        auto host = std::make_unique<SViewHost>(QSize(600, 400), true);
        host->view->AddFilters({record});
        if (!host->view->StartPreview(photo))
            return nullptr;
        QElapsedTimer waited;
        waited.start();
        while ((!host->view->IsImageShown() || host->view->IsBusy() || !host->overlay->isVisible())
               && waited.elapsed() < 10000)
            QTest::qWait(20);
        return host->overlay->isVisible() ? std::move(host) : nullptr;
    }

    static QRect Frame(SViewHost& host) { return host.overlay->geometry(); }
    static SFilterRecord Record(SViewHost& host) { return host.view->Filters().first(); }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QCOMPARE(ScreenPixelRatio(), expectedRatio);
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        logo = dir.filePath("logo.png");
        QVERIFY(MakePhoto(photo, 1600, 1200));
        QImage mark(200, 100, QImage::Format_ARGB32);
        mark.fill(QColor(250, 250, 250, 230));
        QVERIFY(mark.save(logo));
        CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    }

    void displayGeometryIsTheFit()
    {
        auto host = Editing(TextRecord(8, 40, 30));
        QVERIFY(host);
        // The render thread shows the photo without the text: whole, at the fit.
        QCOMPARE(host->view->ResultSize(), QSize(1600, 1200));
        QCOMPARE(host->view->Zoom(), 400.0 * expectedRatio * 100 / 1200);
        // 533.3 logical pixels wide: whole device pixels may round it either way.
        const QSizeF shown = host->label->pixmap().deviceIndependentSize();
        QVERIFY2(qAbs(shown.width() - 533.3) < 1 && shown.height() == 400,
                 qPrintable(QString("%1 x %2").arg(shown.width()).arg(shown.height())));
    }

    void textFrameSitsWhereTheEngineDrawsIt()
    {
        const SFilterRecord record = TextRecord(8, 40, 30);
        auto host = Editing(record);
        QVERIFY(host);
        // Where the batch puts the text on the full-size photo, brought to the screen.
        CImageFilters engine;
        QImage full;
        QRect placed;
        engine.RenderText(full, placed, record, photo, 1600, 1200, 1.0, 0, 0, false);
        QVERIFY(!full.isNull());
        const double s = 400.0 / 1200;
        const QRect expected(QPoint(33 + int(placed.x() * s), int(placed.y() * s)),
                             QSize(int(placed.width() * s), int(placed.height() * s)));
        const QRect frame = Frame(*host);
        QVERIFY2(qAbs(frame.x() - expected.x()) <= 3 && qAbs(frame.y() - expected.y()) <= 3
                     && qAbs(frame.right() - expected.right()) <= 3
                     && qAbs(frame.bottom() - expected.bottom()) <= 3,
                 qPrintable(QString("frame %1,%2 %3x%4, engine %5,%6 %7x%8")
                                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
        // The frame's picture is drawn for the screen's pixels.
        QCOMPARE(host->overlay->pixmap().devicePixelRatio(), expectedRatio);
    }

    // Settings changed faster than the text is drawn: the frame ends with the latest one, an
    // older picture arriving later is dropped.
    void theLatestTextWins()
    {
        auto host = Editing(TextRecord(4, 0, 0, 20));
        QVERIFY(host);
        SFilterRecord latest;
        for (double size : {60.0, 30.0, 45.0}) {
            latest = TextRecord(4, 0, 0, size);
            host->view->ClearFilters();
            host->view->AddFilters({latest});
            host->view->UpdateOverlay(false, false);
        }
        QVERIFY(host->view->IsBusy());
        QTRY_VERIFY(!host->view->IsBusy());
        const OverlayEdit::SDisplayGeometry shown =
            OverlayEdit::DisplayGeometry(host->view->viewport()->size(), host->view->ResultSize());
        CImageFilters engine;
        QImage picture;
        QRect expected;
        engine.RenderText(picture, expected, latest, photo, shown.Displayed.width(), shown.Displayed.height(),
                          shown.Scale, shown.Offset.x(), shown.Offset.y(), true);
        QCOMPARE(Frame(*host), expected);
        QCOMPARE(host->overlay->pixmap().size(), picture.size());
    }

    void draggingTheTextMovesItAndReportsTheRecord()
    {
        auto host = Editing(TextRecord(8, 40, 30));
        QVERIFY(host);
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);
        const QRect before = Frame(*host);
        // Up and to the left, into the top-left cell.
        Drag(*host, before.center(), before.center() - QPoint(before.x() - 40, before.y() - 20), 6);
        QVERIFY(edits.count() >= 1);
        const SFilterRecord emitted = edits.last().first().value<SFilterRecord>();
        const SFilterRecord kept = Record(*host);
        QCOMPARE(emitted.Values[1], kept.Values[1]);
        QCOMPARE(emitted.Values[2], kept.Values[2]);
        QCOMPARE(emitted.Values[3], kept.Values[3]);
        const QRect after = Frame(*host);
        QCOMPARE(after.topLeft(), QPoint(40, 20));
        // The new cell and margins are those of where the frame now lies.
        const OverlayEdit::SPlacement p = OverlayEdit::ComputePlacement(after.translated(-33, 0), QSize(533, 400),
                                                                        double(400.0f / 1200.0f));
        QCOMPARE(kept.Values[1], double(p.Code));
        QCOMPARE(kept.Values[2], p.MarginX);
        QCOMPARE(kept.Values[3], p.MarginY);
        QCOMPARE(int(kept.Values[1]), 0);
        QVERIFY(std::abs(kept.Values[2] - (after.x() - 33) * 3.0) < 0.01);
        QVERIFY(std::abs(kept.Values[3] - after.y() * 3.0) < 0.01);
        // Size and text are untouched by a move.
        QCOMPARE(kept.Values[9], 20.0);
        QCOMPARE(kept.Texts[0], QString("Glimmerset"));
    }

    void draggingBeyondThePhotoPutsTheTextBack()
    {
        auto host = Editing(TextRecord(4, 0, 0));
        QVERIFY(host);
        const QRect before = Frame(*host);
        Drag(*host, before.center(), before.center() + QPoint(1000, 1000), 4);
        const SFilterRecord kept = Record(*host);
        QCOMPARE(int(kept.Values[1]), 8);
        QCOMPARE(kept.Values[2], 0.0);
        QCOMPARE(kept.Values[3], 0.0);
        const QRect after = Frame(*host);
        QCOMPARE(after.right(), 33 + 533 - 1);
        QCOMPARE(after.bottom(), 399);
    }

    void textCornerScalesTheSize()
    {
        auto host = Editing(TextRecord(4, 0, 0));
        QVERIFY(host);
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);
        const QRect frame = Frame(*host);
        const QPoint corner = frame.bottomRight() - QPoint(3, 3);
        Drag(*host, corner, corner + QPoint(20, 0), 4);
        // Middle-Center, bottom-right corner, 20 px to the right: 2 x 20 / (1.8 x s x 10).
        const double s = double(400.0f / 1200.0f);
        const double expected = 20 + 2 * 20 / (1.8 * s * 10);
        QVERIFY2(std::abs(Record(*host).Values[9] - expected) < 1e-6, qPrintable(QString::number(Record(*host).Values[9])));
        QVERIFY(edits.count() >= 1);
        // The text stays anchored in the middle and its frame grew (the larger picture is drawn
        // off the window's thread and comes a little later).
        QTRY_VERIFY(Frame(*host).width() > frame.width());
        QCOMPARE(int(Record(*host).Values[1]), 4);
    }

    void turningATextJustOutsideACorner()
    {
        auto host = Editing(TextRecord(4, 0, 0));
        QVERIFY(host);
        const QRect frame = Frame(*host);
        const QPoint start = frame.topRight() + QPoint(8, -8);
        Hover(*host, start);
        QCOMPARE(host->view->cursor().shape(), Qt::BitmapCursor);
        Drag(*host, start, start + QPoint(-4, 60), 6);
        const double rotation = Record(*host).Values[4];
        QVERIFY(rotation > 0 && rotation < 360);
        QVERIFY(std::isfinite(Record(*host).Values[2]));
    }

    void logoCornersFollowItsAnchor()
    {
        auto host = Editing(LogoRecord(0));
        QVERIFY(host);
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);
        const QRect frame = Frame(*host);
        // The anchored corner of a Top-Left logo changes nothing.
        const QPoint anchored = frame.topLeft() + QPoint(3, 3);
        Drag(*host, anchored, anchored - QPoint(20, 20), 4);
        QCOMPARE(Record(*host).Values[6], 50.0);
        QCOMPARE(edits.count(), 0);
        // Its bottom-right corner 20 px to the right: (L + 20) x 50 / L per step.
        const QPoint corner = Frame(*host).bottomRight() - QPoint(3, 3);
        const int L = Frame(*host).width();
        Press(*host, corner);
        DragTo(*host, corner + QPoint(20, 0));
        Release(*host, corner + QPoint(20, 0));
        QCOMPARE(Record(*host).Values[6], (L + 20) * 50.0 / L);
        QCOMPARE(edits.count(), 1);
    }

    void turningALogoKeepsItsAnchor()
    {
        auto host = Editing(LogoRecord(2));
        QVERIFY(host);
        const SFilterRecord before = Record(*host);
        const QRect frame = Frame(*host);
        const QPoint start = frame.bottomLeft() + QPoint(-8, 8);
        Drag(*host, start, start + QPoint(60, 10), 6);
        const SFilterRecord after = Record(*host);
        QVERIFY(after.Values[7] != before.Values[7]);
        QCOMPARE(after.Values[0], before.Values[0]);
        QCOMPARE(after.Values[1], before.Values[1]);
        QCOMPARE(after.Values[2], before.Values[2]);
    }

    void cropEdgesCornersAndMoves()
    {
        auto host = Editing(Filter(FilterId::Crop, {400, 300, 800, 600, 0}));
        QVERIFY(host);
        // 800 x 600 at (400, 300) of the photo, a third of that on screen.
        QCOMPARE(Frame(*host), QRect(33 + 133, 100, 266, 200));
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);

        const QRect frame = Frame(*host);
        Hover(*host, QPoint(frame.right() - 4, frame.center().y()));
        QCOMPARE(host->view->cursor().shape(), Qt::SizeHorCursor);
        // The right edge 30 px out: 90 photo pixels wider; left and top stay exact.
        Drag(*host, QPoint(frame.right() - 4, frame.center().y()), QPoint(frame.right() + 26, frame.center().y()), 3);
        SFilterRecord r = Record(*host);
        QCOMPARE(r.Values[0], 400.0);
        QCOMPARE(r.Values[1], 300.0);
        QVERIFY(std::abs(r.Values[2] - 890) < 0.01);
        QCOMPARE(r.Values[3], 600.0);
        QVERIFY(edits.count() >= 1);

        // Past the photo's right border the frame keeps its width and lies against it.
        const QRect wider = Frame(*host);
        Drag(*host, QPoint(wider.right() - 4, wider.center().y()), QPoint(wider.right() + 300, wider.center().y()), 10);
        r = Record(*host);
        QVERIFY(std::abs(r.Values[0] + r.Values[2] - 1600) < 0.01);
        QVERIFY(r.Values[2] < 1600);

        // Moved beyond the top-left: held in the corner.
        const QRect moved = Frame(*host);
        Drag(*host, moved.center(), moved.center() - QPoint(600, 600), 3);
        r = Record(*host);
        QCOMPARE(r.Values[0], 0.0);
        QCOMPARE(r.Values[1], 0.0);
        QCOMPARE(Frame(*host).topLeft(), QPoint(33, 0));
    }

    void cropRotateZoneChangesNothing()
    {
        auto host = Editing(Filter(FilterId::Crop, {15, 15, 70, 70, 1}));
        QVERIFY(host);
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);
        const QRect frame = Frame(*host);
        Drag(*host, frame.topLeft() - QPoint(8, 8), frame.topLeft() + QPoint(40, 40), 4);
        QCOMPARE(edits.count(), 0);
        const SFilterRecord r = Record(*host);
        QCOMPARE(r.Values[0], 15.0);
        QCOMPARE(r.Values[2], 70.0);
        // In percent a drag keeps percent.
        Drag(*host, QPoint(frame.right() - 4, frame.center().y()), QPoint(frame.right() + 6, frame.center().y()), 2);
        QVERIFY(std::abs(Record(*host).Values[2] - (70 + 10 / (400.0f / 1200.0f) * 100 / 1600)) < 0.01);
    }

    void resizeFrameHeldToThePhotoOnTheAxisThatExceeds()
    {
        // Free mode, 800 x 600 photo pixels.
        auto host = Editing(Filter(FilterId::Resize, {800, 600, 0, 0, 0, 0}));
        QVERIFY(host);
        const QRect frame = Frame(*host);
        QCOMPARE(frame.size(), QSize(267, 200));
        Drag(*host, QPoint(frame.right() - 4, frame.center().y()), QPoint(frame.right() + 500, frame.center().y()), 8);
        const SFilterRecord r = Record(*host);
        QCOMPARE(r.Values[0], 1600.0);
        QCOMPARE(r.Values[1], 600.0);
        QVERIFY(Frame(*host).width() <= 533);
    }

    void resizeFrameInPercentShowsTheResultAndStaysInPercent()
    {
        // 50 % with the aspect kept: the frame is the batch's result, 800 x 600, at scale 1/3.
        auto host = Editing(Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0}));
        QVERIFY(host);
        const QRect frame = Frame(*host);
        QVERIFY2(std::abs(frame.width() - 267) <= 1 && std::abs(frame.height() - 200) <= 1,
                 qPrintable(QString("%1 x %2").arg(frame.width()).arg(frame.height())));
        const QPoint corner = frame.bottomRight() - QPoint(3, 3);
        Drag(*host, corner, corner + QPoint(40, 40), 4);
        // The record keeps its unit, and the frame follows the smaller of the two percentages.
        const SFilterRecord r = Record(*host);
        QVERIFY2(r.Values[0] > 50 && r.Values[0] < 70, qPrintable(QString::number(r.Values[0])));
        QVERIFY2(r.Values[1] > 50 && r.Values[1] < 70, qPrintable(QString::number(r.Values[1])));
        const double shown = std::min(r.Values[0], r.Values[1]) / 100.0 * 1600 / 3;
        QVERIFY2(std::abs(Frame(*host).width() - shown) <= 1.5, qPrintable(QString::number(Frame(*host).width())));
    }

    void lockedResizeFrameHasNoEdges()
    {
        // Mode 1 (by width) is locked to the photo's aspect.
        auto host = Editing(Filter(FilterId::Resize, {800, 600, 1, 1, 0, 0}));
        QVERIFY(host);
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);
        const QRect frame = Frame(*host);
        Hover(*host, QPoint(frame.right() - 4, frame.center().y()));
        QCOMPARE(host->view->cursor().shape(), Qt::ArrowCursor);
        Drag(*host, QPoint(frame.right() - 4, frame.center().y()), QPoint(frame.right() + 40, frame.center().y()), 4);
        QCOMPARE(edits.count(), 0);
        // Its corners still work.
        const QPoint corner = frame.bottomRight() - QPoint(3, 3);
        Drag(*host, corner, corner + QPoint(10, 10), 2);
        QVERIFY(edits.count() >= 1);
        QVERIFY(Record(*host).Values[0] > 800);
    }

    // A record edited on the photo is shown over a working copy of the shown size: each change
    // answers without the full-size photo, and the frame still measures the full-size photo.
    void editedRecordIsShownOnAWorkingCopy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("logo") << QStringLiteral("logo");
        QTest::newRow("crop") << QStringLiteral("crop");
        QTest::newRow("resize") << QStringLiteral("resize");
    }
    void editedRecordIsShownOnAWorkingCopy()
    {
        QFETCH(QString, kind);
        const SFilterRecord record = kind == "text"   ? TextRecord(8, 40, 30)
                                     : kind == "logo" ? LogoRecord(8)
                                     : kind == "crop" ? Filter(FilterId::Crop, {400, 300, 800, 600, 0})
                                                      : Filter(FilterId::Resize, {800, 600, 0, 0, 0, 0});
        auto host = Editing(record);
        QVERIFY(host);
        // The record handed over again, as the settings widget does it after each change.
        host->view->ClearFilters();
        host->view->AddFilters({record});
        QVERIFY(host->view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(!host->view->IsBusy(), 30000);
        SPreviewResult shown;
        QVERIFY(host->view->RenderThread().TakeResult(shown));
        QVERIFY2(shown.Factor < 1, qPrintable(QString::number(shown.Factor)));
        QCOMPARE(shown.FullSize, QSize(1600, 1200));
        QCOMPARE(host->view->ResultSize(), QSize(1600, 1200));
        const SImageProperties facts = shown.Result.GetImageInfo();
        QCOMPARE(QSize(int(facts.Width), int(facts.Height)), QSize(1600, 1200));
        QVERIFY(host->overlay->isVisible());
    }

    void zoomRequestsWaitWhileEditing()
    {
        auto host = Editing(TextRecord(4, 0, 0));
        QVERIFY(host);
        const double zoom = host->view->Zoom();
        QVERIFY(host->view->ZoomIn());
        QVERIFY(host->view->ZoomOut());
        QVERIFY(host->view->ZoomTo100());
        QVERIFY(host->view->ZoomToFit());
        QCOMPARE(host->view->Zoom(), zoom);
    }

    void pressOutsideHidesTheCornerMarks()
    {
        auto host = Editing(TextRecord(4, 0, 0));
        QVERIFY(host);
        const QImage marked = host->overlay->pixmap().toImage();
        Press(*host, QPoint(5, 5));
        Release(*host, QPoint(5, 5));
        const QImage plain = host->overlay->pixmap().toImage();
        // The top-left mark square was white; now it is the bare text picture there.
        QCOMPARE(qAlpha(marked.pixel(1, 1)), 200);
        QVERIFY(qAlpha(plain.pixel(1, 1)) < 200);
        // A drag that starts outside moves nothing.
        QSignalSpy edits(host->view, &CControlImage::UpdateFilterInterface);
        Drag(*host, QPoint(5, 5), Frame(*host).center(), 3);
        QCOMPARE(edits.count(), 0);
    }
};

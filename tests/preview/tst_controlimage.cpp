#include "PreviewTestPhotos.h"
#include "PreviewViewHost.h"
#include "preview/ControlImage.h"
#include "preview/WorkingCopyCache.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace PreviewTest;

// The preview view driven as a person drives it: previews start, zoom requests, dragging to
// pan, linked views, the wheel, the Ghostscript notice and deleting a view while it renders.
class TestControlImage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;        // 1600 x 1200
    QString bigPhoto;     // 4000 x 3000

    static bool Shown(CControlImage* view) { return view->IsImageShown() && !view->IsBusy(); }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        bigPhoto = dir.filePath("big.jpg");
        QVERIFY(MakePhoto(photo, 1600, 1200));
        QVERIFY(MakePhoto(bigPhoto, 4000, 3000));
    }

    void init() { CUserProfile::GetInstance()->SetStatusText(QString()); }

    void refusesWhatItCannotShow()
    {
        SViewHost host;
        QVERIFY(!host.view->StartPreview(QString()));
        QVERIFY(!host.view->StartPreview(dir.filePath("missing.jpg")));
        QVERIFY(!host.view->StartPreview(dir.path()));
        host.view->SetPreviewEnabled(false);
        QVERIFY(!host.view->StartPreview(photo));
        QVERIFY(!host.view->IsBusy());
        QVERIFY(!host.view->IsImageShown());
        // Nothing to zoom yet.
        QVERIFY(!host.view->ZoomToFit());
        QVERIFY(!host.view->ZoomTo100());
    }

    void showsThePhotoWholeThenZooms()
    {
        SViewHost host;
        QVERIFY(host.Exposed());
        QSignalSpy percent(host.view, &CControlImage::UpdateZoomPercent);
        QVERIFY(host.view->StartPreview(photo));
        QVERIFY(host.view->IsBusy());
        // Busy: zoom requests are refused until the result is on screen.
        QVERIFY(!host.view->ZoomIn());
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QVERIFY(host.view->IsImageShown());
        QVERIFY(!host.view->IsNeverDrawn());
        QCOMPARE(host.view->Zoom(), 25.0);
        QCOMPARE(host.view->FitZoom(), 25.0);
        QCOMPARE(percent.count(), 1);
        QCOMPARE(percent.last().first().toInt(), 25);
        QCOMPARE(host.label->pixmap().size(), QSize(400, 300));
        QCOMPARE(host.label->size(), host.view->size());

        // In by half each time up to 100 %; 37.5 is shown rounded up.
        const QList<int> in{38, 56, 84, 100};
        for (int expected : in) {
            QVERIFY(host.view->ZoomIn());
            QTRY_COMPARE_WITH_TIMEOUT(percent.last().first().toInt(), expected, 10000);
        }
        QVERIFY(host.view->ZoomIn());
        QCOMPARE(host.view->Zoom(), 100.0);
        // At 100 % the view shows a 400 x 300 part of the 1600 x 1200 photo, around its centre.
        QTRY_COMPARE(host.label->pixmap().size(), QSize(400, 300));

        QVERIFY(host.view->ZoomToFit());
        QTRY_COMPARE_WITH_TIMEOUT(percent.last().first().toInt(), 25, 10000);
        QVERIFY(host.view->ZoomOut());
        QCOMPARE(host.view->Zoom(), 25.0);
        QVERIFY(host.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(percent.last().first().toInt(), 100, 10000);
        QVERIFY(host.view->ZoomOut());
        QTRY_COMPARE_WITH_TIMEOUT(percent.last().first().toInt(), 67, 10000);
    }

    void draggingPansWithinThePhoto()
    {
        SViewHost host;
        QVERIFY(host.Exposed());
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QVERIFY(host.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(host.view->Pan(), QPoint(600, 450), 10000);
        const QImage before = host.label->pixmap().toImage();

        Drag(host, QPoint(200, 150), QPoint(150, 120));
        QCOMPARE(host.view->Pan(), QPoint(650, 480));
        QVERIFY(host.label->pixmap().toImage() != before);
        QCOMPARE(host.view->cursor().shape(), Qt::OpenHandCursor);

        // The visible part never leaves the photo.
        Drag(host, QPoint(390, 290), QPoint(-2000, -2000), 3);
        QCOMPARE(host.view->Pan(), QPoint(1200, 900));
        Drag(host, QPoint(10, 10), QPoint(3000, 3000), 3);
        QCOMPARE(host.view->Pan(), QPoint(0, 0));
        // The photo's top-left is red.
        const QImage shown = host.label->pixmap().toImage();
        QVERIFY(Distance(shown.pixel(shown.width() / 2 - 150, shown.height() / 2 - 100), qRgb(200, 45, 30)) < 24);
    }

    void atTheFitDraggingDoesNotPan()
    {
        SViewHost host;
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        Drag(host, QPoint(200, 150), QPoint(100, 100));
        QCOMPARE(host.view->Pan(), QPoint(0, 0));
    }

    void wheelIsLeftToTheParent()
    {
        SViewHost host;
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QVERIFY(host.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(host.view->Zoom(), 100.0, 10000);
        QTRY_VERIFY(!host.view->IsBusy());
        const QPoint pan = host.view->Pan();
        // The viewport hands its wheel turns to the view, which leaves them unaccepted: Qt then
        // gives them to the page or dialog around it.
        const QPointF at(100, 100);
        QWheelEvent wheel(at, host.view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(host.view->viewport(), &wheel);
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(host.view->Pan(), pan);
        QCOMPARE(host.view->Zoom(), 100.0);
    }

    void samePhotoKeepsZoomAndPan()
    {
        SViewHost host;
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QVERIFY(host.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(host.view->Pan(), QPoint(600, 450), 10000);
        Drag(host, QPoint(200, 150), QPoint(150, 150));
        QCOMPARE(host.view->Pan(), QPoint(650, 450));

        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QCOMPARE(host.view->Zoom(), 100.0);
        QCOMPARE(host.view->Pan(), QPoint(650, 450));

        // Clear forgets the photo but not the last path: the same photo comes back as it was.
        host.view->Clear();
        QVERIFY(!host.view->IsImageShown());
        QVERIFY(host.view->Path().isEmpty());
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QCOMPARE(host.view->Zoom(), 100.0);
        QCOMPARE(host.view->Pan(), QPoint(650, 450));

        // A size-changing filter without a resize goes back to the fit of the new result.
        host.view->AddFilters({Filter(FilterId::Rotate, {90, 0})});
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QCOMPARE(host.view->Zoom(), 18.75);
        QCOMPARE(host.view->FitZoom(), 18.75);
        QCOMPARE(host.view->ResultSize(), QSize(1200, 1600));
        // The whole turned photo: 225 x 300, from its top-left.
        QCOMPARE(host.label->pixmap().size(), QSize(225, 300));
        QVERIFY(Distance(host.label->pixmap().toImage().pixel(112, 20), qRgb(200, 45, 30)) < 24);
        // ...and a resize in the list keeps the zoom again.
        QVERIFY(host.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(host.view->Zoom(), 100.0, 10000);
        QTRY_VERIFY(!host.view->Pan().isNull());
        host.view->AddFilters({Filter(FilterId::Resize, {100, 100, 1, 0, 1, 0})});
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QCOMPARE(host.view->Zoom(), 100.0);
    }

    void linkedViewsShareThePanAndRefuseWhileBusy()
    {
        SViewHost filtered;
        SViewHost original;
        filtered.view->SetLinkedView(original.view);
        filtered.view->SetPrimary(true);
        original.view->SetLinkedView(filtered.view);
        QVERIFY(filtered.view->StartPreview(photo));
        QVERIFY(original.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(filtered.view) && Shown(original.view), 10000);
        QVERIFY(filtered.view->ZoomTo100());
        QVERIFY(original.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(original.view->Pan(), QPoint(600, 450), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(filtered.view->Pan(), QPoint(600, 450), 10000);

        Drag(filtered, QPoint(200, 150), QPoint(100, 100));
        QCOMPARE(filtered.view->Pan(), QPoint(700, 500));
        QCOMPARE(original.view->Pan(), QPoint(700, 500));

        // While one renders, neither zooms.
        QVERIFY(original.view->StartPreview(bigPhoto));
        QVERIFY(!filtered.view->ZoomOut());
        QCOMPARE(filtered.view->Zoom(), 100.0);
        QTRY_VERIFY_WITH_TIMEOUT(Shown(original.view), 15000);
        QVERIFY(filtered.view->ZoomOut());
    }

    void failedFilterLeavesTheViewUsable()
    {
        SViewHost host;
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        // A text filter without text fails: the earlier result stays and the view is not busy.
        host.view->AddFilters({Filter(FilterId::Text, {0, 4, 0, 0, 0, 0, 0, 0, 0, 20})});
        QVERIFY(host.view->StartPreview(photo));
        QVERIFY(host.view->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!host.view->IsBusy(), 10000);
        QVERIFY(host.view->IsImageShown());
        QVERIFY(host.view->ZoomTo100());
    }

    void resizeRefitsWithTheSwitchingFlag()
    {
        bool switching = false;
        SViewHost host;
        host.view->SetSwitchingFlag(&switching);
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        host.view->resize(200, 150);
        QTRY_COMPARE_WITH_TIMEOUT(host.view->Zoom(), 12.5, 10000);
        QTRY_COMPARE(host.label->pixmap().size(), QSize(200, 150));
        QCOMPARE(host.label->size(), QSize(200, 150));
    }

    // A view at the fit zoom ends up showing the whole photo fitted to its present size, however
    // the resize falls against the render; a view zoomed in keeps its zoom. The photo is
    // 1600 x 1200 and the view goes from 400 x 300 to 240 x 120: fit 10 %, 160 x 120 shown.
    void fitFollowsTheViewSize_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("zoomedIn");
        QTest::addColumn<bool>("withSwitchingFlag");
        for (const char* when : {"before", "during", "after"}) {
            for (bool zoomedIn : {false, true}) {
                for (bool flag : {false, true}) {
                    const QString name = QStringLiteral("resize %1 render, %2, %3")
                                             .arg(QLatin1String(when), zoomedIn ? "zoomed in" : "at fit",
                                                  flag ? "switching flag" : "no switching flag");
                    QTest::newRow(qPrintable(name)) << QString::fromLatin1(when) << zoomedIn << flag;
                }
            }
        }
    }

    void fitFollowsTheViewSize()
    {
        QFETCH(QString, when);
        QFETCH(bool, zoomedIn);
        QFETCH(bool, withSwitchingFlag);
        bool switching = false;
        SViewHost host;
        QVERIFY(host.Exposed());
        if (withSwitchingFlag)
            host.view->SetSwitchingFlag(&switching);
        const QSize smaller(240, 120);
        if (zoomedIn) {
            QVERIFY(host.view->StartPreview(photo));
            QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
            QVERIFY(host.view->ZoomTo100());
            QTRY_COMPARE_WITH_TIMEOUT(host.label->pixmap().size(), QSize(400, 300), 10000);
        }

        if (when == "before") {
            host.view->resize(smaller);
            QVERIFY(host.view->StartPreview(photo));
        } else if (when == "during") {
            QVERIFY(host.view->StartPreview(photo));
            QVERIFY(host.view->IsBusy());
            host.view->resize(smaller);
        } else {
            QVERIFY(host.view->StartPreview(photo));
            QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
            host.view->resize(smaller);
        }

        const double expectedZoom = zoomedIn ? 100.0 : 10.0;
        const QSize expectedPixmap = zoomedIn ? smaller : QSize(160, 120);
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(host.label->pixmap().size(), expectedPixmap, 10000);
        QCOMPARE(host.view->Zoom(), expectedZoom);
        QCOMPARE(host.view->FitZoom(), 10.0);
        QCOMPARE(host.label->size(), smaller);
        const QSize shown = host.label->pixmap().size();
        QVERIFY(shown.width() <= smaller.width() && shown.height() <= smaller.height());
        // Nothing more arrives to change it.
        QTest::qWait(300);
        QCOMPARE(host.view->Zoom(), expectedZoom);
        QCOMPARE(host.label->pixmap().size(), expectedPixmap);
    }

    // On a photo smaller than the view, 1:1 lies below the fit: it is still the person's choice
    // and neither its own result nor a later resize may turn it back into the fit.
    void oneToOneOnASmallPhotoStays()
    {
        const QString small = dir.filePath("small.jpg");
        QVERIFY(MakePhoto(small, 40, 30));
        SViewHost host;
        QVERIFY(host.Exposed());
        QVERIFY(host.view->StartPreview(small));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QVERIFY(host.view->FitZoom() > 100.0);
        QVERIFY(host.view->ZoomTo100());
        QTRY_COMPARE_WITH_TIMEOUT(host.label->pixmap().size(), QSize(40, 30), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        host.view->resize(240, 120);
        QTest::qWait(300);
        QCOMPARE(host.view->Zoom(), 100.0);
        QCOMPARE(host.label->pixmap().size(), QSize(40, 30));
    }

    // The fit is that of the viewport the photo is drawn in, inside the view's frame: a
    // 200 x 100 photo in a 400 x 300 viewport is shown at 200 %, whole.
    void fitIsThatOfTheViewportInsideTheFrame()
    {
        const QString wide = dir.filePath("wide.jpg");
        QVERIFY(MakePhoto(wide, 200, 100));
        SViewHost host(QSize(404, 304));
        host.view->setFrameStyle(QFrame::Box | QFrame::Plain);
        host.view->setLineWidth(2);
        QVERIFY(host.Exposed());
        QCOMPARE(host.view->viewport()->size(), QSize(400, 300));
        QSignalSpy percent(host.view, &CControlImage::UpdateZoomPercent);
        QVERIFY(host.view->StartPreview(wide));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QCOMPARE(host.view->FitZoom(), 200.0);
        QCOMPARE(host.view->Zoom(), 200.0);
        QCOMPARE(percent.last().first().toInt(), 200);
        QCOMPARE(host.label->pixmap().size(), QSize(400, 200));
        QCOMPARE(host.label->size(), QSize(400, 300));
        // A resize of the view fits it to the new viewport.
        host.view->resize(204, 154);
        QTRY_COMPARE_WITH_TIMEOUT(host.label->pixmap().size(), QSize(200, 100), 10000);
        QCOMPARE(host.view->Zoom(), 100.0);
    }

    // Starting a preview reads nothing on the window's thread (a ping of a PNG decodes every
    // row): with the render thread stopped, the photo is not opened at all.
    // A photo chosen again while its preview renders (a second selection signal, a click on the
    // row that a page's own wait has just previewed) has nothing to read meanwhile: its copy is
    // the render's. It was read again after the render had shown it, a second decode wherever
    // the shared copies had let it go.
    void photoChosenWhileItRendersIsNotReadAgain()
    {
        CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
        copies->Clear();
        SViewHost host;
        QVERIFY(host.Exposed());
        QVERIFY(host.view->StartPreview(bigPhoto));
        host.view->PrepareCopy(bigPhoto);
        QTRY_VERIFY_WITH_TIMEOUT(host.view->IsImageShown() && !host.view->IsBusy(), 20000);
        QCOMPARE(copies->Count(), 1);
        copies->Clear();
        // Well beyond the wish's settling time and its read of a 12-megapixel photo.
        QTest::qWait(1500);
        QCOMPARE(copies->Count(), 0);
    }

    void startingAPreviewReadsNothingOnTheWindowsThread()
    {
        const QString png = dir.filePath("ping.png");
        QVERIFY(MakeLargePng(png, 1200, 900));
        SViewHost host;
        host.view->RenderThread().Stop();
        COpenCounter reads(png);
        QVERIFY(reads.IsValid());
        QVERIFY(host.view->StartPreview(png));
        QVERIFY(host.view->IsBusy());
        QCOMPARE(reads.Count(), 0);
    }

    // A photo the view cannot read is read once: asked for again, or the view resized, it is
    // not read again, and the view shows its placeholder instead of the photo before it.
    void unreadablePhotoIsNotReadAgain()
    {
        const QString cut = dir.filePath("cut-view.png");
        const QString whole = dir.filePath("whole-view.png");
        QVERIFY(MakeLargePng(whole, 3000, 2000));
        QVERIFY(MakeTruncatedCopy(whole, cut, QFileInfo(whole).size() / 2));
        COpenCounter reads(cut);
        QVERIFY(reads.IsValid());
        SViewHost host;
        QVERIFY(host.Exposed());
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        QVERIFY(host.view->StartPreview(cut));
        QTRY_VERIFY_WITH_TIMEOUT(!host.view->IsBusy(), 20000);
        QVERIFY(!host.view->IsImageShown());
        QCOMPARE(host.label->pixmap().deviceIndependentSize().toSize(), QSize(128, 128));
        const int firstReads = reads.Count();
        QVERIFY(firstReads > 0);
        QTest::qWait(1000);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(host.view->StartPreview(cut));
            QTRY_VERIFY_WITH_TIMEOUT(!host.view->IsBusy(), 5000);
        }
        host.view->resize(300, 200);
        QTest::qWait(300);
        QCOMPARE(reads.Count(), firstReads);
        QVERIFY(!host.view->IsImageShown());
    }

    void placeholderShowsWhenThereIsNothing()
    {
        SViewHost host;
        host.view->ShowPlaceholder();
        const QPixmap shown = host.label->pixmap();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(128, 128));
        QVERIFY(host.view->StartPreview(photo));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        host.view->Clear();
        host.view->ShowPlaceholder();
        QCOMPARE(host.label->pixmap().deviceIndependentSize().toSize(), QSize(128, 128));

        // On the dark theme the placeholder is only a faint hint: its alpha times 20 / 255.
        auto strongest = [](const QImage& image) {
            int alpha = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    alpha = qMax(alpha, qAlpha(image.pixel(x, y)));
            return alpha;
        };
        const int light = strongest(shown.toImage());
        CUserProfile::GetInstance()->ThemeId = 1;
        SViewHost dark;
        CUserProfile::GetInstance()->ThemeId = 0;
        dark.view->ShowPlaceholder();
        const int faint = strongest(dark.label->pixmap().toImage());
        QVERIFY2(qAbs(faint - light * 20 / 255) <= 1, qPrintable(QString("%1 of %2").arg(faint).arg(light)));
    }

    void ghostscriptNoticeOncePerExtension()
    {
        const QString pdf = dir.filePath("scan.pdf");
        QVERIFY(WriteBytes(pdf, QByteArray("%PDF-1.4 broken")));
        int notices = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&notices] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* ok = modal->findChild<QPushButton*>("pushButton")) {
                    ++notices;
                    ok->click();
                }
            }
        });
        closer.start(20);
        SViewHost host;
        QVERIFY(host.view->StartPreview(pdf));
        // The read is tried several times a second; the notice shows once.
        QTRY_VERIFY_WITH_TIMEOUT(!host.view->IsBusy(), 15000);
        QTest::qWait(200);
        QCOMPARE(notices, 1);
        QVERIFY(!host.view->IsImageShown());
        // Another view, the same extension: no second notice.
        SViewHost other;
        QVERIFY(other.view->StartPreview(pdf));
        QTRY_VERIFY_WITH_TIMEOUT(!other.view->IsBusy(), 15000);
        QCOMPARE(notices, 1);
    }

    void deletingTheViewWhileItRendersIsSafe()
    {
        // A view of most of the photo's size: the shadow is drawn on the full-size photo, which
        // takes seconds.
        auto host = std::make_unique<SViewHost>(QSize(3200, 2400));
        host->view->AddFilters({Filter(FilterId::Shadow, {80, 40, 0, 1})});
        QVERIFY(host->view->StartPreview(bigPhoto));
        QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 15000);
        host.reset();
        QApplication::processEvents();
        // A queued report of the dead view's thread finds nothing to call.
        QTest::qWait(200);
        CUserProfile::GetInstance()->SetStatusText(QString());
        QTest::qWait(100);
        QCOMPARE(CUserProfile::GetInstance()->GetStatusText(), QString());
    }
};

QTEST_MAIN(TestControlImage)
#include "tst_controlimage.moc"

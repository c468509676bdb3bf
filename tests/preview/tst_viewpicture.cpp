#include "PreviewTestPhotos.h"
#include "PreviewViewHost.h"
#include "engine/visible/BandedScale.h"
#include "engine/visible/PreviewPicture.h"
#include "preview/ControlImage.h"
#include "preview/PreviewZoom.h"
#include "preview/ViewPicture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace PreviewTest;

// The picture the render thread converts for the view: the same pixels the view showed when it
// converted the visible part itself (an opaque RGB copy of the zoomed result), in the format it
// paints without a conversion; and the view showing exactly those pixels at the fit, after a
// zoom and after pans within and beyond the converted part.
class TestViewPicture : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;        // 1600 x 1200 JPEG
    QString bigPhoto;     // 4000 x 3000 JPEG
    QString transparent;  // 300 x 200 PNG, the left half transparent

    static bool Shown(CControlImage* view) { return view->IsImageShown() && !view->IsBusy(); }

    // What the view showed of rect before: the opaque RGB copy, in the format it paints.
    static QImage Expected(const Magick::Image& zoomed, const QRect& rect)
    {
        return PreviewPicture::ToImage(zoomed, rect).convertToFormat(QImage::Format_RGB32);
    }

    // The label's picture compared with what it showed before of the view's visible part.
    static void CheckShown(SViewHost& host)
    {
        SPreviewResult shown;
        QVERIFY(host.view->RenderThread().TakeResult(shown));
        const Magick::Image& zoomed = shown.Zoomed.Image();
        const QRect visible = PreviewZoom::VisibleRect(host.view->Pan(), QSize(int(zoomed.columns()), int(zoomed.rows())),
                                                       host.view->viewport()->size());
        const QImage expected = Expected(zoomed, visible);
        QVERIFY(!expected.isNull());
        const QImage pixmap = host.label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(pixmap.size(), expected.size());
        QVERIFY(pixmap == expected);
        // And on the screen: the label draws the picture in its middle.
        const QImage screen = host.label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin((screen.width() - expected.width()) / 2, (screen.height() - expected.height()) / 2);
        QVERIFY(screen.copy(QRect(origin, expected.size())) == expected);
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        bigPhoto = dir.filePath("big.jpg");
        transparent = dir.filePath("transparent.png");
        QVERIFY(MakePhoto(photo, 1600, 1200));
        QVERIFY(MakePhoto(bigPhoto, 4000, 3000));
        QVERIFY(MakeTransparentPng(transparent, 300, 200));
    }

    void convertsAsTheViewShowedBefore_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("photo, whole") << "photo" << QRect(0, 0, 1600, 1200);
        QTest::newRow("photo, inside") << "photo" << QRect(333, 211, 401, 299);
        QTest::newRow("photo, bottom-right corner") << "photo" << QRect(1200, 900, 400, 300);
        QTest::newRow("photo, one pixel") << "photo" << QRect(1599, 0, 1, 1);
        QTest::newRow("transparent, whole") << "transparent" << QRect(0, 0, 300, 200);
        // Sixteen-bit levels between the 8-bit ones, in each channel apart.
        QTest::newRow("gradient, whole") << "gradient" << QRect(0, 0, 256, 300);
    }

    void convertsAsTheViewShowedBefore()
    {
        QFETCH(QString, source);
        QFETCH(QRect, rect);
        Magick::Image image;
        if (source == "photo") {
            image.read(photo.toStdString());
        } else if (source == "transparent") {
            image.read(transparent.toStdString());
            QVERIFY(image.matte());
        } else {
            image.size(Magick::Geometry(256, 300));
            image.read("gradient:#1a2b3c-#f1e2d3");
            QCOMPARE(image.depth(), size_t(16));
        }
        const QImage converted = ViewPicture::Convert(image, rect);
        QCOMPARE(converted.format(), QImage::Format_RGB32);
        const QImage expected = Expected(image, rect);
        QCOMPARE(converted.size(), expected.size());
        QVERIFY(converted == expected);
        // Every pixel opaque, as the format asks.
        for (int y = 0; y < converted.height(); ++y)
            for (int x = 0; x < converted.width(); ++x)
                QCOMPARE(qAlpha(reinterpret_cast<const QRgb*>(converted.constScanLine(y))[x]), 255);
    }

    void outsideGivesNothing()
    {
        Magick::Image image(Magick::Geometry(100, 80), Magick::Color("red"));
        QVERIFY(ViewPicture::Convert(image, QRect(50, 50, 51, 10)).isNull());
        QVERIFY(ViewPicture::Convert(image, QRect()).isNull());
        QVERIFY(ViewPicture::Convert(Magick::Image(), QRect(0, 0, 1, 1)).isNull());
    }

    void handedOverPart_data()
    {
        QTest::addColumn<QSize>("zoomed");
        QTest::addColumn<QPoint>("pan");
        QTest::addColumn<QRect>("area");
        // In a viewport of 400 x 300: up to four viewports of pixels: the whole picture.
        QTest::newRow("fit") << QSize(400, 267) << QPoint(0, 0) << QRect(0, 0, 400, 267);
        QTest::newRow("four viewports") << QSize(800, 600) << QPoint(100, 50) << QRect(0, 0, 800, 600);
        // Beyond: the visible part with half a viewport around it, within the picture.
        QTest::newRow("middle") << QSize(4000, 3000) << QPoint(1800, 1350) << QRect(1600, 1200, 800, 600);
        QTest::newRow("top-left") << QSize(4000, 3000) << QPoint(0, 0) << QRect(0, 0, 600, 450);
        QTest::newRow("pan clamped") << QSize(4000, 3000) << QPoint(9000, 9000) << QRect(3400, 2550, 600, 450);
    }

    void handedOverPart()
    {
        QFETCH(QSize, zoomed);
        QFETCH(QPoint, pan);
        QFETCH(QRect, area);
        const Magick::Image image(Magick::Geometry(size_t(zoomed.width()), size_t(zoomed.height())),
                                  Magick::Color("green"));
        const SViewPicture made = ViewPicture::ForView(image, pan, QSize(400, 300));
        QCOMPARE(made.Area, area);
        QCOMPARE(made.Picture.size(), area.size());
        const QRect visible = PreviewZoom::VisibleRect(pan, zoomed, QSize(400, 300));
        QVERIFY(made.Covers(visible));
        QVERIFY(made.Part(visible) == Expected(image, visible));
        QVERIFY(!made.Covers(QRect(QPoint(-1, 0), visible.size())));
        // A view not laid out yet gets nothing converted.
        QVERIFY(ViewPicture::ForView(image, pan, QSize()).Picture.isNull());
    }

    // The window's thread copies no pixels to show a part: the part lies in the handed-over
    // picture's own memory, carries the screen's ratio, and outlives the picture it came from.
    void partSharesThePicture_data()
    {
        QTest::addColumn<QSize>("zoomed");
        QTest::addColumn<QPoint>("pan");
        QTest::newRow("fit: the whole picture") << QSize(400, 267) << QPoint(0, 0);
        QTest::newRow("within four viewports") << QSize(800, 600) << QPoint(100, 50);
        QTest::newRow("around the pan") << QSize(4000, 3000) << QPoint(1800, 1350);
        QTest::newRow("at the far corner") << QSize(4000, 3000) << QPoint(3600, 2700);
    }

    void partSharesThePicture()
    {
        QFETCH(QSize, zoomed);
        QFETCH(QPoint, pan);
        // A radial gradient: a part taken from the wrong place shows other pixels.
        Magick::Image image;
        image.size(Magick::Geometry(size_t(zoomed.width()), size_t(zoomed.height())));
        image.read("radial-gradient:red-blue");
        const QRect visible = PreviewZoom::VisibleRect(pan, zoomed, QSize(400, 300));
        QImage part;
        {
            const SViewPicture made = ViewPicture::ForView(image, pan, QSize(400, 300), 2.0);
            part = made.Part(visible);
            QCOMPARE(part.size(), visible.size());
            QCOMPARE(part.devicePixelRatio(), 2.0);
            const uchar* first = made.Picture.constBits();
            const uchar* end = first + made.Picture.sizeInBytes();
            QVERIFY(part.constBits() >= first && part.constBits() < end);
        }
        // The picture is gone; the part still holds its pixels.
        QVERIFY(part == Expected(image, visible));
    }

    // A pan beyond an exact visible area (shown before its margin) takes the rougher picture with
    // a margin shown before it, with the exact pixels copied over it; beyond both, nothing.
    void visiblePartBeyondASharperPicture_data()
    {
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<bool>("given");
        QTest::newRow("within the exact area") << QPoint(0, 0) << true;
        QTest::newRow("partly beyond it") << QPoint(150, -60) << true;
        QTest::newRow("to the margin's corner") << QPoint(-200, 150) << true;
        QTest::newRow("beyond the margin") << QPoint(450, 0) << false;
    }
    void visiblePartBeyondASharperPicture()
    {
        QFETCH(QPoint, shift);
        QFETCH(bool, given);
        const QSize zoomed(4000, 3000), viewport(400, 300);
        const QPoint pan(1800, 1350);
        Magick::Image rough, sharp;
        rough.size(Magick::Geometry(size_t(zoomed.width()), size_t(zoomed.height())));
        rough.read("radial-gradient:red-blue");
        sharp.size(Magick::Geometry(size_t(zoomed.width()), size_t(zoomed.height())));
        sharp.read("radial-gradient:green-yellow");
        const SViewPicture around = ViewPicture::ForView(rough, pan, viewport);
        const QRect shown = PreviewZoom::VisibleRect(pan, zoomed, viewport);
        const SViewPicture exact{ViewPicture::Convert(sharp, shown), shown};
        const QRect visible = shown.translated(shift);
        const SViewPicture merged = ViewPicture::OverRougher(exact, around);
        QCOMPARE(merged.Area, around.Area);
        QCOMPARE(merged.Covers(visible), given);
        if (!given)
            return;
        const QImage part = merged.Part(visible);
        QImage expected = Expected(rough, visible);
        const QRect overlap = shown.intersected(visible);
        if (!overlap.isEmpty()) {
            QPainter painter(&expected);
            painter.drawImage(overlap.topLeft() - visible.topLeft(), Expected(sharp, overlap));
        }
        QVERIFY(part == expected);
        // The rougher picture keeps its own pixels.
        QVERIFY(around.Part(around.Area) == Expected(rough, around.Area));
    }

    // The rougher picture a view keeps beside a sharper one of the same zoomed result.
    void aroundASharperPicture_data()
    {
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("next");
        QTest::addColumn<QRect>("around");
        const QRect margin(1600, 1200, 800, 600), visible(1800, 1350, 400, 300), smaller(1700, 1275, 600, 450);
        QTest::newRow("the exact area after the copy") << margin << QRect() << visible << margin;
        QTest::newRow("its margin after it") << visible << margin << smaller << margin;
        QTest::newRow("the full-size result after them") << smaller << margin << margin << QRect();
    }
    void aroundASharperPicture()
    {
        QFETCH(QRect, shown);
        QFETCH(QRect, kept);
        QFETCH(QRect, next);
        QFETCH(QRect, around);
        auto made = [](const QRect& area) {
            return area.isNull() ? SViewPicture() : SViewPicture{QImage(area.size(), QImage::Format_RGB32), area};
        };
        QCOMPARE(ViewPicture::AroundSharper(made(shown), made(kept), made(next)).Area, around);
    }

    // A pan beyond the picture: what it holds is copied, only the rest converted (or black
    // while the zoomed copy is not made yet).
    void extendedTakesWhatThePictureHolds_data()
    {
        QTest::addColumn<QRect>("held");
        QTest::addColumn<QRect>("visible");
        QTest::newRow("a few columns to the right") << QRect(400, 300, 800, 600) << QRect(408, 300, 800, 600);
        QTest::newRow("down and to the left") << QRect(400, 300, 800, 600) << QRect(350, 420, 400, 300);
        QTest::newRow("around it") << QRect(600, 450, 200, 150) << QRect(500, 400, 400, 300);
        QTest::newRow("apart") << QRect(0, 0, 400, 300) << QRect(1000, 800, 400, 300);
    }
    void extendedTakesWhatThePictureHolds()
    {
        QFETCH(QRect, held);
        QFETCH(QRect, visible);
        Magick::Image image;
        image.read(photo.toStdString());
        const SViewPicture picture{ViewPicture::Convert(image, held), held};
        const QImage expected = ViewPicture::Convert(image, visible);
        const SViewPicture extended = ViewPicture::Extended(picture, image, visible);
        QCOMPARE(extended.Area, visible);
        QVERIFY(extended.Picture == expected);

        // Before the zoomed copy is made: the rest scaled from the picture it is made of.
        Magick::Image source(image);
        QVERIFY(BandedScale::Scale(source, QSize(1000, 750), 2));
        Magick::Image zoomed(source);
        QVERIFY(BandedScale::Scale(zoomed, QSize(1600, 1200), 2));
        const SViewPicture scaled = ViewPicture::Extended(picture, source, QSize(1600, 1200), visible);
        QCOMPARE(scaled.Area, visible);
        QVERIFY(scaled.Picture == ViewPicture::Extended(picture, zoomed, visible).Picture);
        // Black where there is nothing to scale.
        const SViewPicture black = ViewPicture::Extended(picture, Magick::Image(), QSize(1600, 1200), visible);
        for (int y = 0; y < visible.height(); ++y)
            for (int x = 0; x < visible.width(); ++x) {
                const QRgb shown = black.Picture.pixel(x, y);
                const QRgb want = held.contains(visible.topLeft() + QPoint(x, y)) ? expected.pixel(x, y) : qRgb(0, 0, 0);
                if (shown != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // The part handed over before the zoomed copy is the very part of that copy the view gets.
    void partForViewIsThePartOfTheCopy_data()
    {
        QTest::addColumn<QSize>("zoomed");
        QTest::addColumn<QPoint>("pan");
        QTest::addColumn<bool>("part");
        QTest::newRow("scaled up") << QSize(4000, 3000) << QPoint(1800, 1350) << true;
        QTest::newRow("scaled up, odd size, at a corner") << QSize(3333, 2501) << QPoint(2933, 0) << true;
        QTest::newRow("scaled down") << QSize(1131, 848) << QPoint(365, 274) << true;
        QTest::newRow("small: converted whole") << QSize(800, 600) << QPoint(200, 150) << false;
    }
    void partForViewIsThePartOfTheCopy()
    {
        QFETCH(QSize, zoomed);
        QFETCH(QPoint, pan);
        QFETCH(bool, part);
        Magick::Image image;
        image.read(photo.toStdString());
        const QSize viewport(400, 300);
        const SViewPicture made = ViewPicture::PartForView(image, zoomed, pan, viewport, 2);
        QCOMPARE(!made.Picture.isNull(), part);
        if (!part)
            return;
        Magick::Image whole(image);
        QVERIFY(BandedScale::Scale(whole, zoomed, 2));
        QCOMPARE(QSize(int(whole.columns()), int(whole.rows())), zoomed);
        const QRect visible = PreviewZoom::VisibleRect(pan, zoomed, viewport);
        QCOMPARE(made.Area, visible);
        QVERIFY(made.Picture == ViewPicture::Convert(whole, visible));
        QCOMPARE(made.Picture.devicePixelRatio(), 2.0);
    }

    void viewShowsTheSamePixels()
    {
        SViewHost host;
        QVERIFY(host.Exposed());
        QVERIFY(host.view->StartPreview(bigPhoto));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view), 10000);
        CheckShown(host);

        // At 100 % only the part around the visible one was converted for the view.
        QVERIFY(host.view->ZoomTo100());
        // The copy scaled up and the visible area's exact pixels come first: the full-size
        // result is what the view then shows. Looked at, not taken: a result taken here and not
        // by the view would have the next one taken for a sharper picture of what the view holds.
        auto fullSizeShown = [&host] {
            SPreviewResult present;
            return host.view->RenderThread().PeekResult(present) && present.Factor == 1.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fullSizeShown(), 60000);
        // Taken now, as the thread's signal has the view do: the exact pixels equal the full-size
        // result's where they are, so the picture alone does not tell which the view holds.
        QVERIFY(host.view->Showup());
        QTRY_VERIFY_WITH_TIMEOUT(Shown(host.view) && host.view->Zoom() == 100.0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(host.view->Pan(), QPoint(1800, 1350), 10000);
        CheckShown(host);
        // A pan within it, and one far beyond it.
        Drag(host, QPoint(200, 150), QPoint(120, 100));
        QCOMPARE(host.view->Pan(), QPoint(1880, 1400));
        CheckShown(host);
        Drag(host, QPoint(390, 290), QPoint(10, 10), 3);
        QCOMPARE(host.view->Pan(), QPoint(2260, 1680));
        CheckShown(host);
        Drag(host, QPoint(390, 290), QPoint(10, 10), 3);
        QCOMPARE(host.view->Pan(), QPoint(2640, 1960));
        CheckShown(host);
    }
};

QTEST_MAIN(TestViewPicture)
#include "tst_viewpicture.moc"

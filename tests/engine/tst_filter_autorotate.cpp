#include "FilterTestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace FilterTest;

namespace {

// Where the displayed pixel (x, y) is stored in a w × h photo with the EXIF orientation.
QPoint StoredPixel(int orientation, int x, int y, int w, int h)
{
    switch (orientation) {
    case 2: return QPoint(w - 1 - x, y);
    case 3: return QPoint(w - 1 - x, h - 1 - y);
    case 4: return QPoint(x, h - 1 - y);
    case 5: return QPoint(y, x);
    case 6: return QPoint(y, h - 1 - x);
    case 7: return QPoint(w - 1 - y, h - 1 - x);
    case 8: return QPoint(w - 1 - y, x);
    default: return QPoint(x, y);
    }
}

} // namespace

class TestFilterAutoRotate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void everyOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        for (int o = 0; o <= 9; ++o)
            QTest::newRow(qPrintable(QStringLiteral("orientation %1").arg(o))) << o;
    }
    void everyOrientation()
    {
        // Six distinct pixels catch transpose/transverse mix-ups that sizes alone miss.
        QFETCH(int, orientation);
        const int w = 3;
        const int h = 2;
        Magick::Image image = MarkerImage(w, h);
        image.orientation(Magick::OrientationType(orientation));
        QVERIFY(Run(image, Record(FilterId::AutoRotate, {})));
        const bool turned = orientation >= 5 && orientation <= 8;
        QCOMPARE(int(image.columns()), turned ? h : w);
        QCOMPARE(int(image.rows()), turned ? w : h);
        for (int y = 0; y < int(image.rows()); ++y)
            for (int x = 0; x < int(image.columns()); ++x) {
                const QPoint s = StoredPixel(orientation, x, y, w, h);
                QCOMPARE(Hex(PixelAccess::PixelAt(image, x, y)), Hex(MarkerAt(s.x(), s.y())));
            }
        QCOMPARE(int(image.orientation()), int(Magick::TopLeftOrientation));
    }

    void realPhotos_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("orientation");
        for (const char* kind : {"landscape", "portrait"})
            for (int o = 0; o <= 8; ++o)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind).arg(o))) << QString(kind) << o;
    }
    void realPhotos()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        const QString folder = QStringLiteral("orientation/orient%1-%2.jpg");
        Magick::Image upright(TestSupport::dataFile(folder.arg(1).arg(kind)).toStdString());
        Magick::Image photo(TestSupport::dataFile(folder.arg(orientation).arg(kind)).toStdString());
        QVERIFY(Run(photo, Record(FilterId::AutoRotate, {})));
        QCOMPARE(photo.columns(), upright.columns());
        QCOMPARE(photo.rows(), upright.rows());
        const double same = Difference(photo, upright);
        Magick::Image mirrored = upright;
        mirrored.flop();
        const double other = Difference(mirrored, upright);
        QVERIFY2(same < 8 && same * 3 < other,
                 qPrintable(QStringLiteral("difference %1, mirrored %2").arg(same).arg(other)));
        QCOMPARE(int(photo.orientation()), int(Magick::TopLeftOrientation));
    }
};

QTEST_GUILESS_MAIN(TestFilterAutoRotate)
#include "tst_filter_autorotate.moc"

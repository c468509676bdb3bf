#include "engine/marks/TextOutline.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

// A text outline wider than its picture is cut to the picture before it is filled: the pixels
// must be those of the painter's own stroke.
class TestTextOutline : public QObject
{
    Q_OBJECT

    static QImage Drawn(int penWidth, bool cut)
    {
        QImage picture(90, 60, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(40);
        QPainterPath letters;
        letters.addText(4, 44, font, QStringLiteral("Gl"));
        letters = letters.simplified();
        painter.setBrush(QColor(66, 205, 255, 204));
        QPen pen(QColor(10, 20, 30, 230));
        pen.setWidth(penWidth);
        painter.setPen(pen);
        if (cut)
            TextOutline::Draw(painter, letters);
        else
            painter.drawPath(letters);
        painter.end();
        return picture;
    }

private slots:
    void cutOutlineGivesThePaintersPixels_data()
    {
        QTest::addColumn<int>("width");
        // The picture's diagonal is 108 pixels.
        QTest::newRow("just wider than the diagonal") << 120;
        QTest::newRow("three diagonals") << 330;
        QTest::newRow("ten diagonals") << 1100;
    }
    void cutOutlineGivesThePaintersPixels()
    {
        QFETCH(int, width);
        const QImage expected = Drawn(width, false);
        const QImage cut = Drawn(width, true);
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = cut.pixel(x, y);
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                  qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        // The outline really covers the letters' surroundings.
        QCOMPARE(qAlpha(cut.pixel(1, 1)), 230);
    }
};

QTEST_MAIN(TestTextOutline)
#include "tst_textoutline.moc"

#include "gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestCenterWidget : public QObject
{
    Q_OBJECT

private slots:
    void position_data();
    void position();
    void centers_data();
    void centers();
};

void TestCenterWidget::position_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1000, 800);   // last column 999, last row 799
    QTest::newRow("centred") << QRect(100, 100, 400, 300) << QSize(200, 100) << screen << QPoint(200, 200);
    QTest::newRow("negative difference truncates toward zero") << QRect(400, 300, 100, 100) << QSize(201, 101)
                                                               << screen << QPoint(350, 300);
    QTest::newRow("pushed right and down") << QRect(-300, -300, 200, 200) << QSize(100, 100) << screen << QPoint(0, 0);
    QTest::newRow("pushed left and up") << QRect(950, 750, 200, 200) << QSize(200, 100) << screen << QPoint(799, 699);
    QTest::newRow("second screen area") << QRect(1900, 0, 100, 100) << QSize(50, 50) << QRect(1000, 0, 1000, 800)
                                        << QPoint(1925, 25);
    QTest::newRow("no screen: not limited") << QRect(-300, -300, 200, 200) << QSize(100, 100) << QRect()
                                            << QPoint(-250, -250);
}

void TestCenterWidget::position()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(CenteredPosition(rect, frame, area), expected);
}

void TestCenterWidget::centers_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    // Positions relative to the available area of the primary screen; right and bottom are the
    // last pixel column and row.
    const QRect area = QGuiApplication::screens().first()->availableGeometry();
    const int right = area.left() + area.width() - 1;
    const int bottom = area.top() + area.height() - 1;
    const QPoint o = area.topLeft();

    QTest::newRow("inside") << QRect(o + QPoint(100, 100), QSize(400, 300)) << QSize(200, 100) << o + QPoint(200, 200);
    QTest::newRow("odd difference truncates") << QRect(o + QPoint(10, 10), QSize(101, 51)) << QSize(50, 20) << o + QPoint(35, 25);
    QTest::newRow("negative difference truncates toward zero") << QRect(o + QPoint(400, 300), QSize(100, 100))
                                                               << QSize(201, 101) << o + QPoint(350, 300);
    QTest::newRow("off the left and top") << QRect(o + QPoint(-300, -300), QSize(200, 200)) << QSize(100, 100) << o;
    QTest::newRow("off the right and bottom") << QRect(QPoint(right - 50, bottom - 50), QSize(200, 200)) << QSize(200, 100)
                                              << QPoint(right - 200, bottom - 100);
}

void TestCenterWidget::centers()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);

    QWidget widget;
    widget.resize(size);
    QCOMPARE(widget.frameGeometry().size(), size);
    CenterWidgetOnRect(rect, &widget);
    QCOMPARE(widget.frameGeometry().topLeft(), expected);
    // The widget fits, so it ends fully inside the available area.
    const QRect area = QGuiApplication::screens().first()->availableGeometry();
    QVERIFY(area.contains(widget.frameGeometry()));
}

QTEST_MAIN(TestCenterWidget)
#include "tst_windowplacement.moc"

#include "model/Utils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestCenterWidget : public QObject
{
    Q_OBJECT

private slots:
    void centers_data();
    void centers();
};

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
#include "tst_utils_center.moc"

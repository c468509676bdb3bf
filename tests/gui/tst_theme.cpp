// The program's look on real controls: a disabled control is drawn greyed next to an enabled one
// of the same kind, as the pages show them (number fields, check boxes, menu commands).
#include "gui/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

namespace {

// The darkest grey level inside rect of the picture (0 black, 255 white).
int DarkestLevel(const QImage& image, const QRect& rect)
{
    int darkest = 255;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void disabledControlIsGreyed_data();
    void disabledControlIsGreyed();
    void disabledFieldLosesItsWhite();
    void disabledMenuCommandIsGreyed();
};

void TestTheme::initTestCase()
{
    Theme::Apply(Theme::EKind::Light);
}

void TestTheme::disabledControlIsGreyed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("number field") << "spin";
    QTest::newRow("check box") << "check";
}

void TestTheme::disabledControlIsGreyed()
{
    QFETCH(QString, kind);
    QWidget window;
    auto make = [&](bool enabled) -> QWidget* {
        QWidget* control = nullptr;
        if (kind == QLatin1String("spin")) {
            auto* spin = new QSpinBox(&window);
            spin->setRange(0, 30000);
            spin->setValue(8888);
            control = spin;
        } else {
            auto* check = new QCheckBox(QStringLiteral("Use uniform dimensions"), &window);
            check->setChecked(true);
            control = check;
        }
        control->resize(control->sizeHint().expandedTo(QSize(120, 24)));
        control->setEnabled(enabled);
        return control;
    };
    QWidget* enabled = make(true);
    QWidget* disabled = make(false);
    disabled->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage on = Picture(enabled);
    const QImage off = Picture(disabled);
    // Black text and marks on the enabled control; nothing near black on the disabled one.
    QVERIFY2(DarkestLevel(on, on.rect()) < 60, qPrintable(QString::number(DarkestLevel(on, on.rect()))));
    QVERIFY2(DarkestLevel(off, off.rect()) > 120, qPrintable(QString::number(DarkestLevel(off, off.rect()))));
}

void TestTheme::disabledFieldLosesItsWhite()
{
    QWidget window;
    auto* enabled = new QSpinBox(&window);
    auto* disabled = new QSpinBox(&window);
    disabled->move(0, 40);
    disabled->setEnabled(false);
    for (QSpinBox* spin : {enabled, disabled})
        spin->resize(120, 26);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A point inside the field, right of the number and left of the arrows.
    const QPoint inside(60, 13);
    QCOMPARE(Picture(enabled).pixelColor(inside), QColor(255, 255, 255));
    QCOMPARE(Picture(disabled).pixelColor(inside), QColor(240, 240, 240));
}

void TestTheme::disabledMenuCommandIsGreyed()
{
    QMenu menu;
    QAction* undo = menu.addAction(QStringLiteral("Undo"));
    QAction* redo = menu.addAction(QStringLiteral("Redo"));
    redo->setEnabled(false);
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage picture = Picture(&menu);
    QVERIFY(DarkestLevel(picture, menu.actionGeometry(undo)) < 60);
    QVERIFY(DarkestLevel(picture, menu.actionGeometry(redo)) > 120);
    menu.hide();
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"

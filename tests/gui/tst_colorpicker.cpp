#include "gui/ColorPicker.h"
#include "support/ModalDriver.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// The colour dialog's "HTML" field: its one line edit that is not part of a spin box.
QLineEdit* HtmlField(QWidget* dialog)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            return edit;
    }
    return nullptr;
}

QImage ShownSwatch(const CColorPicker& picker)
{
    return picker.icon().pixmap(picker.iconSize()).toImage();
}

}

class TestColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void swatchHasABlackRing_data();
    void swatchHasABlackRing();
    void firstShowDrawsTheSwatch();
    void userChoosesInTheDialog_data();
    void userChoosesInTheDialog();
};

void TestColorPicker::swatchHasABlackRing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colouredPixels");

    QTest::newRow("3 x 3: only the centre") << QSize(3, 3) << 1;
    QTest::newRow("62 x 14") << QSize(62, 14) << 60 * 12;
    QTest::newRow("2 x 2: all ring") << QSize(2, 2) << 0;
    QTest::newRow("1 x 1") << QSize(1, 1) << 0;
    QTest::newRow("empty") << QSize(0, 0) << -1;
    QTest::newRow("negative") << QSize(-3, -3) << -1;
    QTest::newRow("invalid") << QSize() << -1;
}

void TestColorPicker::swatchHasABlackRing()
{
    QFETCH(QSize, size);
    QFETCH(int, colouredPixels);

    const QRgb colour = qRgb(66, 205, 255);
    const QImage swatch = CColorPicker::Swatch(colour, size);
    if (colouredPixels < 0) {
        QVERIFY(swatch.isNull());
        return;
    }
    QCOMPARE(swatch.size(), size);
    int coloured = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool ring = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            const QRgb pixel = swatch.pixel(x, y);
            QCOMPARE(pixel, ring ? qRgb(0, 0, 0) : colour);
            coloured += pixel == colour;
        }
    }
    QCOMPARE(coloured, colouredPixels);
}

void TestColorPicker::firstShowDrawsTheSwatch()
{
    QWidget window;
    auto* picker = new CColorPicker(&window);
    picker->setGeometry(10, 10, 70, 24);
    QSignalSpy changed(picker, &CColorPicker::ColorChanged);

    picker->SetColor(qRgb(187, 187, 255));
    QCOMPARE(picker->Color(), QRgb(4290493439u));
    QVERIFY(picker->icon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picker->iconSize(), QSize(62, 16));
    QCOMPARE(picker->minimumSize(), QSize(70, 24));
    const QImage shown = ShownSwatch(*picker);
    QCOMPARE(shown.size(), QSize(62, 16));
    QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(31, 8), qRgb(187, 187, 255));

    // Later colours from code redraw at the same size and stay silent.
    picker->SetColor(qRgb(0, 0, 0));
    QCOMPARE(picker->Color(), QRgb(4278190080u));
    QCOMPARE(ShownSwatch(*picker).pixel(31, 8), qRgb(0, 0, 0));
    QCOMPARE(changed.count(), 0);
}

void TestColorPicker::userChoosesInTheDialog_data()
{
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<int>("announced");

    QTest::newRow("new colour") << qRgb(0, 0, 0) << QStringLiteral("#42cdff") << true << qRgb(66, 205, 255) << 1;
    QTest::newRow("white") << qRgb(10, 20, 30) << QStringLiteral("#ffffff") << true << QRgb(4294967295u) << 1;
    QTest::newRow("same colour again still announces") << qRgb(66, 205, 255) << QString() << true
                                                       << qRgb(66, 205, 255) << 1;
    QTest::newRow("cancel keeps the colour") << qRgb(10, 20, 30) << QStringLiteral("#42cdff") << false
                                             << qRgb(10, 20, 30) << 0;
}

void TestColorPicker::userChoosesInTheDialog()
{
    QFETCH(QRgb, start);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QRgb, expected);
    QFETCH(int, announced);

    QWidget window;
    auto* picker = new CColorPicker(&window);
    picker->setGeometry(10, 10, 70, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    picker->SetColor(start);
    QSignalSpy changed(picker, &CColorPicker::ColorChanged);

    CModalDriver driver;
    QRgb offered = 0;
    bool alphaOffered = true;
    driver.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        QVERIFY(dialog);
        offered = dialog->currentColor().rgb();
        alphaOffered = dialog->testOption(QColorDialog::ShowAlphaChannel);
        if (!typed.isEmpty()) {
            QLineEdit* html = HtmlField(dialog);
            QVERIFY(html);
            html->selectAll();
            QTest::keyClicks(html, typed);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseClick(picker, Qt::LeftButton);
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(offered, start);
    QVERIFY(!alphaOffered);
    QCOMPARE(picker->Color(), expected);
    QCOMPARE(qAlpha(picker->Color()), 255);
    QCOMPARE(changed.count(), announced);
    QCOMPARE(ShownSwatch(*picker).pixel(31, 8), expected);
}

QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"

#include "gui/DialogFont.h"
#include "model/UserProfile.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

template <class T>
T* Child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

void Click(QWidget* dialog, const char* name)
{
    auto* button = Child<QAbstractButton>(dialog, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces the text of an editable combo box the way a person does: select all, type.
void TypeInto(QComboBox* combo, const QString& text)
{
    QLineEdit* edit = combo->lineEdit();
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Opens the font list and clicks the family in it.
void PickFamily(QWidget* dialog, const QString& family)
{
    auto* fonts = Child<QFontComboBox>(dialog, "comboFont");
    const int row = fonts->findText(family);
    QVERIFY2(row >= 0, qPrintable(family));
    fonts->showPopup();
    QAbstractItemView* list = fonts->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QCOMPARE(fonts->currentFont().family(), family);
}

}

class TestDialogFont : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void sizeIsTypedOrPicked_data();
    void sizeIsTypedOrPicked();
    void familyAndStylesComeBack_data();
    void familyAndStylesComeBack();
    void cancelChangesNothing();
    void sampleBackgroundFollowsTheTheme_data();
    void sampleBackgroundFollowsTheTheme();
};

void TestDialogFont::cleanup()
{
    CUserProfile::GetInstance()->ThemeId = 0;
}

void TestDialogFont::sizeIsTypedOrPicked_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("typed"); // null: leave the field as exec filled it
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<int>("selectedItem"); // typing "100000" passes "10" on its way
    QTest::addColumn<int>("samplePixels");
    QTest::addColumn<QString>("returned");

    QTest::newRow("unlisted 13 stays as text") << "13" << QString() << "13" << 5 << 13 << "13";
    QTest::newRow("listed 12 selects its item") << "12" << QString() << "12" << 2 << 12 << "12";
    QTest::newRow("typing 36 selects 36") << "12" << "36" << "36" << 6 << 36 << "36";
    QTest::newRow("typing 7 is not completed to 72") << "12" << "7" << "7" << 2 << 7 << "7";
    QTest::newRow("not a number") << "12" << "abc" << "abc" << 2 << 8 << "8";
    QTest::newRow("zero") << "12" << "0" << "0" << 2 << 8 << "8";
    QTest::newRow("negative") << "12" << "-5" << "-5" << 2 << 8 << "8";
    QTest::newRow("empty") << "12" << "" << "" << 2 << 8 << "8";
    QTest::newRow("huge is held at 1000") << "12" << "100000" << "100000" << 1 << 1000 << "1000";
    QTest::newRow("huge from the caller") << "5000" << QString() << "5000" << 5 << 1000 << "1000";
    QTest::newRow("fraction rounds to whole pixels") << "12" << "13.6" << "13.6" << 2 << 14 << "14";
}

void TestDialogFont::sizeIsTypedOrPicked()
{
    QFETCH(QString, given);
    QFETCH(QString, typed);
    QFETCH(QString, shownText);
    QFETCH(int, selectedItem);
    QFETCH(int, samplePixels);
    QFETCH(QString, returned);

    CModalDriver driver;
    QString text;
    int item = -1;
    int pixels = -1;
    QStringList items;
    driver.Then([&](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("CDialogFont"));
        auto* sizes = Child<QComboBox>(modal, "comboFontSize");
        for (int i = 0; i < sizes->count(); ++i)
            items << sizes->itemText(i);
        if (!typed.isNull())
            TypeInto(sizes, typed);
        text = sizes->currentText();
        item = sizes->currentIndex();
        pixels = Child<QLabel>(modal, "textSample")->font().pixelSize();
        Click(modal, "buttonOK");
    });
    CDialogFont dialog;
    dialog.Size = given;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(items, QStringList({"8", "10", "12", "14", "18", "24", "36", "48", "72"}));
    QCOMPARE(text, shownText);
    QCOMPARE(item, selectedItem);
    QCOMPARE(pixels, samplePixels);
    QCOMPARE(dialog.Size, returned);
}

void TestDialogFont::familyAndStylesComeBack_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("picked"); // typed into the font box; empty: left alone
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<bool>>("flags"); // bold, italic, underline, strike-out

    QTest::newRow("Arial left alone stays Arial")
        << "Arial" << QString() << QStringList() << "Arial" << QList<bool>{false, false, false, false};
    QTest::newRow("another family, bold and underlined")
        << "Arial" << "DejaVu Serif" << QStringList{"checkBold", "checkUnderline"} << "DejaVu Serif"
        << QList<bool>{true, false, true, false};
    QTest::newRow("a full description gives the family only")
        << "Liberation Serif,20,-1,5,700,1,0,0,0,0" << QString() << QStringList{"checkItalic", "checkStrikeOut"}
        << "Liberation Serif" << QList<bool>{false, true, false, true};
    QTest::newRow("picking a family cuts its description")
        << "Liberation Serif,20,-1,5,700,1,0,0,0,0" << "Liberation Mono" << QStringList() << "Liberation Mono"
        << QList<bool>{false, false, false, false};
}

void TestDialogFont::familyAndStylesComeBack()
{
    QFETCH(QString, given);
    QFETCH(QString, picked);
    QFETCH(QStringList, clicked);
    QFETCH(QString, family);
    QFETCH(QList<bool>, flags);

    CModalDriver driver;
    QFont sample;
    driver.Then([&](QWidget* modal) {
        if (!picked.isEmpty())
            PickFamily(modal, picked);
        for (const QString& name : clicked)
            Click(modal, name.toLatin1().constData());
        sample = Child<QLabel>(modal, "textSample")->font();
        Click(modal, "buttonOK");
    });
    CDialogFont dialog;
    dialog.Family = given;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(dialog.Family, family);
    QCOMPARE((QList<bool>{dialog.Bold, dialog.Italic, dialog.Underline, dialog.StrikeOut}), flags);
    QCOMPARE(sample.weight(), flags[0] ? QFont::Bold : QFont::Normal);
    QCOMPARE(sample.italic(), flags[1]);
    QCOMPARE(sample.underline(), flags[2]);
    QCOMPARE(sample.strikeOut(), flags[3]);
    if (!picked.isEmpty())
        QCOMPARE(sample.family(), picked);
}

void TestDialogFont::cancelChangesNothing()
{
    CModalDriver driver;
    bool shownBold = false, shownUnderline = true;
    driver.Then([&](QWidget* modal) {
        shownBold = Child<QCheckBox>(modal, "checkBold")->isChecked();
        shownUnderline = Child<QCheckBox>(modal, "checkUnderline")->isChecked();
        PickFamily(modal, QStringLiteral("DejaVu Serif"));
        TypeInto(Child<QComboBox>(modal, "comboFontSize"), QStringLiteral("48"));
        for (const char* box : {"checkBold", "checkItalic", "checkUnderline", "checkStrikeOut"})
            Click(modal, box);
        Click(modal, "buttonCancel");
    });
    CDialogFont dialog;
    dialog.Family = QStringLiteral("Liberation Sans");
    dialog.Size = QStringLiteral("13");
    dialog.Bold = true;
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(driver.StepsRun(), 1);
    QVERIFY(shownBold);
    QVERIFY(!shownUnderline);
    QCOMPARE(dialog.Family, QStringLiteral("Liberation Sans"));
    QCOMPARE(dialog.Size, QStringLiteral("13"));
    QCOMPARE((QList<bool>{dialog.Bold, dialog.Italic, dialog.Underline, dialog.StrikeOut}),
             (QList<bool>{true, false, false, false}));
}

void TestDialogFont::sampleBackgroundFollowsTheTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("background");

    QTest::newRow("light") << 0 << QColor(255, 255, 255);
    QTest::newRow("dark") << 1 << QColor(30, 30, 30);
}

void TestDialogFont::sampleBackgroundFollowsTheTheme()
{
    QFETCH(int, theme);
    QFETCH(QColor, background);

    CUserProfile::GetInstance()->ThemeId = theme;
    CModalDriver driver;
    QImage sample;
    driver.Then([&](QWidget* modal) {
        auto* label = Child<QLabel>(modal, "textSample");
        sample = label->grab().toImage();
        Click(modal, "buttonCancel");
    });
    CDialogFont dialog;
    dialog.exec();
    QCOMPARE(driver.StepsRun(), 1);
    QVERIFY(!sample.isNull());
    QCOMPARE(sample.pixelColor(1, 1), background);
}

QTEST_MAIN(TestDialogFont)
#include "tst_dialogfont.moc"

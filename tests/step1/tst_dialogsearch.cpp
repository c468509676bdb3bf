// The search dialog's remembered choices and the refused-files list.
#include "model/SettingsStore.h"
#include "step1/DialogSearch.h"
#include "step1/DialogUnsupportedFormat.h"
#include "support/ModalDriver.h"
#include "support/ScreenReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestDialogSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstRun();
    void browseMaskAndBoxAreRememberedEvenOnCancel();
    void boxToggledByAScreenReaderCounts();
    void typedFolderIsUsedButNotRemembered();
    void okWithEmptyPathStaysOpen();
    void rememberedMaskOutOfRange();
    void refusedFilesOnePerLine();
};

namespace {

QLineEdit* PathEdit(QWidget* w)
{
    return w->findChild<QLineEdit*>(QStringLiteral("editSearchPath"));
}
QComboBox* Mask(QWidget* w)
{
    return w->findChild<QComboBox*>(QStringLiteral("comboSearchMask"));
}
QCheckBox* Subfolders(QWidget* w)
{
    return w->findChild<QCheckBox*>(QStringLiteral("checkSearchSubfold"));
}
void Click(QWidget* w, const char* name)
{
    QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

}

void TestDialogSearch::init()
{
    WriteSettingString(QStringLiteral("GUI/SearchAdd.Path"), QString());
    WriteSettingInt(QStringLiteral("GUI/SearchAdd.Mask"), 0);
    WriteSettingInt(QStringLiteral("GUI/SearchAdd.InSubfolders"), 0);
}

void TestDialogSearch::firstRun()
{
    CDialogSearch dialog;
    CModalDriver driver;
    QString path, mask;
    bool box = true;
    driver.Then([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Search"));
        path = PathEdit(modal)->text();
        mask = Mask(modal)->currentText();
        box = Subfolders(modal)->isChecked();
        QCOMPARE(Mask(modal)->count(), 4);
        Click(modal, "buttonCancel");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(path.isEmpty());
    QCOMPARE(mask, QStringLiteral("*.*"));
    QVERIFY(!box);
}

void TestDialogSearch::browseMaskAndBoxAreRememberedEvenOnCancel()
{
    QTemporaryDir folder;
    {
        CDialogSearch dialog;
        CModalDriver driver;
        driver.Then([](QWidget* modal) {
            Mask(modal)->setCurrentIndex(1);
            QTest::mouseClick(Subfolders(modal), Qt::LeftButton);
            Click(modal, "buttonBrowse");
        });
        driver.Then([&folder](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Select a folder and press Ok to add it to your search path."));
            chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder.path());
            static_cast<QDialog*>(chooser)->accept();
        });
        driver.Then([](QWidget* modal) { Click(modal, "buttonCancel"); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(driver.StepsLeft(), 0);
    }
    CDialogSearch again;
    CModalDriver driver;
    QString path, mask;
    bool box = false;
    driver.Then([&](QWidget* modal) {
        path = PathEdit(modal)->text();
        mask = Mask(modal)->currentText();
        box = Subfolders(modal)->isChecked();
        Click(modal, "buttonCancel");
    });
    again.exec();
    QCOMPARE(path, QDir::toNativeSeparators(folder.path()));
    QCOMPARE(mask, QStringLiteral("*.JPG"));
    QVERIFY(box);
}

void TestDialogSearch::boxToggledByAScreenReaderCounts()
{
    CDialogSearch dialog;
    CModalDriver driver;
    bool toggled = false;
    driver.Then([&toggled](QWidget* modal) {
        PathEdit(modal)->setText(QStringLiteral("/photos"));
        toggled = ScreenReader::Toggle(Subfolders(modal));
        Click(modal, "buttonOK");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(toggled);
    QVERIFY(dialog.inSubfolders);
    QCOMPARE(ReadSettingInt(QStringLiteral("GUI/SearchAdd.InSubfolders"), -1), 1);
}

void TestDialogSearch::typedFolderIsUsedButNotRemembered()
{
    WriteSettingString(QStringLiteral("GUI/SearchAdd.Path"), QStringLiteral("/chosen/with/browse"));
    CDialogSearch dialog;
    CModalDriver driver;
    driver.Then([](QWidget* modal) {
        PathEdit(modal)->setText(QStringLiteral("/typed/folder"));
        Mask(modal)->setEditText(QStringLiteral("IMG_*.jpg"));
        Click(modal, "buttonOK");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.path, QStringLiteral("/typed/folder"));
    QCOMPARE(dialog.mask, QStringLiteral("IMG_*.jpg"));
    QCOMPARE(ReadSettingString(QStringLiteral("GUI/SearchAdd.Path"), QString()), QStringLiteral("/chosen/with/browse"));
    QCOMPARE(ReadSettingInt(QStringLiteral("GUI/SearchAdd.Mask"), -5), 0);
}

void TestDialogSearch::okWithEmptyPathStaysOpen()
{
    CDialogSearch dialog;
    CModalDriver driver;
    bool stillOpen = false;
    driver.Then([&stillOpen](QWidget* modal) {
        PathEdit(modal)->clear();
        Click(modal, "buttonOK");
        stillOpen = modal->isVisible();
        Click(modal, "buttonCancel");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stillOpen);
}

void TestDialogSearch::rememberedMaskOutOfRange()
{
    WriteSettingInt(QStringLiteral("GUI/SearchAdd.Mask"), 7);
    CDialogSearch dialog;
    CModalDriver driver;
    QString mask = QStringLiteral("unset");
    driver.Then([&mask](QWidget* modal) {
        mask = Mask(modal)->currentText();
        Click(modal, "buttonCancel");
    });
    dialog.exec();
    QVERIFY(mask.isEmpty());
    QCOMPARE(ReadSettingInt(QStringLiteral("GUI/SearchAdd.Mask"), 0), -1);
}

void TestDialogSearch::refusedFilesOnePerLine()
{
    CDialogUnsupportedFormat dialog;
    dialog.SetFiles({"/p/a.txt", "/p/b.doc", "/p/c.xyz"});
    CModalDriver driver;
    QString text;
    int cursor = -1;
    driver.Then([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Unsupported Formats"));
        auto* box = modal->findChild<QPlainTextEdit*>(QStringLiteral("textUnsupportedFormats"));
        text = box->toPlainText();
        cursor = box->textCursor().position();
        QVERIFY(box->isReadOnly());
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(text, QStringLiteral("/p/a.txt\n/p/b.doc\n/p/c.xyz\n"));
    QCOMPARE(cursor, 0);
}

QTEST_MAIN(TestDialogSearch)
#include "tst_dialogsearch.moc"

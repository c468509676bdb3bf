// The rename dialog driven as a person drives it: its preview line, the keyword buttons and
// menu, Reset, OK and Cancel, and what each leaves in the project's naming options and in the
// working naming record the batch copies.
#include "engine/MagickSetup.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/PanelNaming.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "step2/DialogRename.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

template <typename T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

QString PreviewText(QWidget* dialog)
{
    return Child<QLineEdit>(dialog, "editPreview")->text();
}

// Types into a line edit the way a person does: select everything, type the new text.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A click on a check box's indicator, where a person clicks.
void ClickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Chooses an entry of the popup menu the next click opens.
void ChooseFromNextMenu(const QString& entry)
{
    QTimer::singleShot(50, [entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
    });
}

// The naming options of the Step 2 block as one comparable text.
QString OptionsText(const SStep2Settings& s)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14")
        .arg(s.FilenameFormat)
        .arg(s.PresetRename)
        .arg(s.CounterStart)
        .arg(s.CountStep)
        .arg(s.CounterDigits)
        .arg(s.CounterReset)
        .arg(s.ChangeCase)
        .arg(s.LowerCaseExt)
        .arg(s.DateType)
        .arg(s.DateFormat)
        .arg(s.ShowTime)
        .arg(s.TimeFormat)
        .arg(s.SearchFor, s.ReplaceWith);
}

// The working record's options as one comparable text.
QString RecordText(const SRenameSettings& r)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
        .arg(r.Pattern)
        .arg(r.PresetPattern)
        .arg(r.FirstNumber)
        .arg(r.Step)
        .arg(r.Digits)
        .arg(r.ResetPerFolder)
        .arg(r.CaseChange)
        .arg(r.LowerCaseExtension)
        .arg(r.DateSource)
        .arg(r.DateStyle)
        .arg(r.ClockMode)
        .arg(r.TimeStyle)
        .arg(r.SearchReplace)
        .arg(r.SearchText, r.ReplaceText);
}

}

class TestDialogRename : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MagickSetup::Initialize();
        CFormatsEnum::GetInstance()->GenerateList();
    }
    void init();
    void cleanupTestCase();
    void previewFollowsEveryControl_data();
    void previewFollowsEveryControl();
    void removeKeywordPresses();
    void addKeywordAppendsAtTheEnd_data();
    void addKeywordAppendsAtTheEnd();
    void okStoresTheOptions();
    void cancelRestoresTheWorkingRecord_data();
    void cancelRestoresTheWorkingRecord();
    void counterLimits_data();
    void counterLimits();
    void storedChoiceOutsideTheRows();
    void enterInAnEditPressesOk();
    void extensionFollowsTheOutputFormat_data();
    void extensionFollowsTheOutputFormat();

private:
    void UseSample(CDialogRename& dialog, const QString& path);
    QString Photo;
};

void TestDialogRename::init()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    ResetStep2Naming(p);
    p.Step2.PresetRename = 1;
    ApplyStep2Naming(p);
    p.Rename.PresetPattern = 1;
    p.Output.OutputFormat = SharedTexts::KeepOriginalFormatText();
    Photo = TestSupport::dataFile(QStringLiteral("camera/olympus-c3000.jpg"));
    CListImages::GetInstance()->Images.clear();
    QStringList refused;
    CListImages::GetInstance()->AddImage(Photo, refused);
}

void TestDialogRename::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CUserProfile::DeleteInstance();
}

void TestDialogRename::UseSample(CDialogRename& dialog, const QString& path)
{
    const SImageRecord& photo = CListImages::GetInstance()->Images.constFirst();
    QCOMPARE(photo.Path, path);
    dialog.SamplePath = photo.Path;
    dialog.SampleFolder = photo.Folder;
    dialog.SampleBaseName = photo.BaseName;
    dialog.SampleExtension = photo.Extension;
    dialog.SamplePosition = photo.ListIndex;
}

// Each control reaches the preview line at once, through the batch's own naming.
void TestDialogRename::previewFollowsEveryControl_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::newRow("keywords typed") << "keywords" << "olympus-c3000 photo.jpg";
    QTest::newRow("upper case") << "case" << "OLYMPUS-C3000.jpg";
    QTest::newRow("extension as written") << "extension" << "olympus-c3000.jpg";
    QTest::newRow("counter start, step and digits") << "counter" << "olympus-c3000 0105.jpg";
    QTest::newRow("photo date, 24 h") << "date" << "2021-10-25 10-07.jpg";
    QTest::newRow("search and replace") << "replace" << "olympus-D3000.jpg";
}

void TestDialogRename::previewFollowsEveryControl()
{
    QFETCH(QString, action);
    QFETCH(QString, expected);
    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    QString seen;
    driver.Then([&](QWidget* modal) {
        auto* keywords = Child<QLineEdit>(modal, "editKeywords");
        if (action == "keywords") {
            Retype(keywords, "[Filename] photo");
        } else if (action == "case") {
            auto* combo = Child<QComboBox>(modal, "comboChangeCasesTo");
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Down);
        } else if (action == "extension") {
            ClickBox(Child<QCheckBox>(modal, "checkLowerCaseExt"));
        } else if (action == "counter") {
            Retype(keywords, "[Filename] [Counter]");
            for (const char* name : {"spinStartAt", "spinStepBy", "spinDigits"}) {
                auto* spin = Child<QSpinBox>(modal, name);
                spin->setFocus();
                spin->selectAll();
                QTest::keyClicks(spin, QString(name) == "spinStartAt" ? "105" : (QString(name) == "spinStepBy" ? "7" : "4"));
            }
        } else if (action == "date") {
            Retype(keywords, "[DateTime]");
            auto* style = Child<QComboBox>(modal, "comboDateFormat");
            style->setFocus();
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(style, Qt::Key_Down);
            auto* clock = Child<QComboBox>(modal, "comboShowTimeAs");
            clock->setFocus();
            QTest::keyClick(clock, Qt::Key_Down);
        } else if (action == "replace") {
            Retype(Child<QLineEdit>(modal, "editSearchFor"), "c3");
            Retype(Child<QLineEdit>(modal, "editReplaceWith"), "D3");
        }
        seen = PreviewText(modal);
        QTest::mouseClick(Child<QPushButton>(modal, "buttonCancel"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(seen, expected);
}

void TestDialogRename::removeKeywordPresses()
{
    CUserProfile::GetInstance()->Step2.FilenameFormat = "[Filename]-[Counter]";
    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    QStringList texts;
    QStringList previews;
    driver.Then([&](QWidget* modal) {
        auto* remove = Child<QPushButton>(modal, "buttonRemoveKeyword");
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(remove, Qt::LeftButton);
            texts << Child<QLineEdit>(modal, "editKeywords")->text();
            previews << PreviewText(modal);
        }
        QTest::mouseClick(Child<QPushButton>(modal, "buttonCancel"), Qt::LeftButton);
    });
    dialog.exec();
    QCOMPARE(texts, (QStringList{"[Filename]-", "[Filename]", "", ""}));
    QCOMPARE(previews, (QStringList{"olympus-c3000-.jpg", "olympus-c3000.jpg", " (01).jpg", " (01).jpg"}));
}

void TestDialogRename::addKeywordAppendsAtTheEnd_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file name") << "Source Filename" << "x[Filename]";
    QTest::newRow("folder name") << "Source Folder Name" << "x[FolderName]";
    QTest::newRow("extension") << "Source Extension" << "x[Extension]";
    QTest::newRow("counter") << "Counter" << "x[Counter]";
    QTest::newRow("date") << "Date/Time" << "x[DateTime]";
}

void TestDialogRename::addKeywordAppendsAtTheEnd()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    CUserProfile::GetInstance()->Step2.FilenameFormat = "x";
    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    QString text;
    driver.Then([&](QWidget* modal) {
        auto* keywords = Child<QLineEdit>(modal, "editKeywords");
        // The cursor stands at the start; the keyword still goes to the end.
        keywords->setCursorPosition(0);
        ChooseFromNextMenu(entry);
        QTest::mouseClick(Child<QPushButton>(modal, "buttonAddKeyword"), Qt::LeftButton);
        text = keywords->text();
        QTest::mouseClick(Child<QPushButton>(modal, "buttonOK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(text, expected);
    QCOMPARE(CUserProfile::GetInstance()->Step2.FilenameFormat, expected);
}

void TestDialogRename::okStoresTheOptions()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    driver.Then([&](QWidget* modal) {
        Retype(Child<QLineEdit>(modal, "editKeywords"), "[Counter] [Filename]");
        ClickBox(Child<QCheckBox>(modal, "checkResetCounter"));
        Retype(Child<QLineEdit>(modal, "editSearchFor"), "olympus");
        Retype(Child<QLineEdit>(modal, "editReplaceWith"), "oly");
        QTest::mouseClick(Child<QPushButton>(modal, "buttonOK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(p.Step2.FilenameFormat, QString("[Counter] [Filename]"));
    QVERIFY(p.Step2.CounterReset);
    QCOMPARE(p.Step2.SearchFor, QString("olympus"));
    QCOMPARE(p.Step2.ReplaceWith, QString("oly"));
    // The preset is the caller's to set.
    QCOMPARE(p.Step2.PresetRename, 1);
    QCOMPARE(p.Rename.PresetPattern, 3);
    QCOMPARE(p.Rename.Pattern, QString("[Counter] [Filename].[Extension]"));
    QCOMPARE(p.Rename.Result, QString("01 oly-c3000.jpg"));
}

// Whatever was changed, Cancel leaves the stored options as they were and the working record
// as they describe.
void TestDialogRename::cancelRestoresTheWorkingRecord_data()
{
    QTest::addColumn<bool>("pressReset");
    QTest::newRow("after edits") << false;
    QTest::newRow("after edits and Reset") << true;
}

void TestDialogRename::cancelRestoresTheWorkingRecord()
{
    QFETCH(bool, pressReset);
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step2.FilenameFormat = "[FolderName]_[Counter]";
    p.Step2.CounterStart = 40;
    p.Step2.CounterDigits = 5;
    p.Step2.ChangeCase = 2;
    p.Step2.SearchFor = "a";
    p.Step2.ReplaceWith = "b";
    ApplyStep2Naming(p);
    p.Rename.PresetPattern = p.Step2.PresetRename;
    const QString savedOptions = OptionsText(p.Step2);
    const QString savedRecord = RecordText(p.Rename);

    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    QString resetPreview;
    driver.Then([&](QWidget* modal) {
        Retype(Child<QLineEdit>(modal, "editKeywords"), "[Filename] changed");
        auto* spin = Child<QSpinBox>(modal, "spinDigits");
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, "9");
        ClickBox(Child<QCheckBox>(modal, "checkLowerCaseExt"));
        if (pressReset) {
            QTest::mouseClick(Child<QPushButton>(modal, "buttonReset"), Qt::LeftButton);
            resetPreview = PreviewText(modal);
        }
        QTest::mouseClick(Child<QPushButton>(modal, "buttonCancel"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
    if (pressReset)
        QCOMPARE(resetPreview, QString("olympus-c3000.jpg"));
    QCOMPARE(OptionsText(p.Step2), savedOptions);
    QCOMPARE(RecordText(p.Rename), savedRecord);
}

// What a person can type into the counter's boxes.
void TestDialogRename::counterLimits_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("step -1000") << "spinStepBy" << "-1000" << -1000;
    QTest::newRow("step -1001 stops at -100") << "spinStepBy" << "-1001" << -100;
    QTest::newRow("step 1000") << "spinStepBy" << "1000" << 1000;
    QTest::newRow("digits 0 refused") << "spinDigits" << "0" << 2;
    QTest::newRow("digits 1000") << "spinDigits" << "1000" << 1000;
    QTest::newRow("start 9999") << "spinStartAt" << "9999" << 9999;
    QTest::newRow("start 10000 stops at 1000") << "spinStartAt" << "10000" << 1000;
}

void TestDialogRename::counterLimits()
{
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(int, value);
    CDialogRename dialog;
    CModalDriver driver;
    int seen = 0;
    driver.Then([&](QWidget* modal) {
        auto* box = Child<QSpinBox>(modal, spin.toLatin1().constData());
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        seen = box->value();
        QTest::mouseClick(Child<QPushButton>(modal, "buttonOK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(seen, value);
    const SStep2Settings& s = CUserProfile::GetInstance()->Step2;
    QCOMPARE(spin == "spinStepBy" ? s.CountStep : spin == "spinDigits" ? s.CounterDigits : s.CounterStart, value);
}

// A hand-edited profile may hold a choice no combo row shows; the dialog stores the first row.
void TestDialogRename::storedChoiceOutsideTheRows()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step2.ChangeCase = 9;
    p.Step2.DateFormat = -4;
    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    driver.Then([&](QWidget* modal) { QTest::mouseClick(Child<QPushButton>(modal, "buttonOK"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(p.Step2.ChangeCase, 0);
    QCOMPARE(p.Step2.DateFormat, 0);
    QCOMPARE(p.Rename.Result, QString("olympus-c3000.jpg"));
}

void TestDialogRename::enterInAnEditPressesOk()
{
    CDialogRename dialog;
    UseSample(dialog, Photo);
    CModalDriver driver;
    driver.Then([&](QWidget* modal) {
        auto* keywords = Child<QLineEdit>(modal, "editKeywords");
        Retype(keywords, "[Filename]-web");
        QTest::keyClick(keywords, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(CUserProfile::GetInstance()->Step2.FilenameFormat, QString("[Filename]-web"));
}

void TestDialogRename::extensionFollowsTheOutputFormat_data()
{
    QTest::addColumn<QString>("outputFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("keep the photo's format") << QString() << "a.png";
    QTest::newRow("JPG chosen in Step 3") << "JPG" << "a.jpg";
}

void TestDialogRename::extensionFollowsTheOutputFormat()
{
    QFETCH(QString, outputFormat);
    QFETCH(QString, expected);
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Output.OutputFormat = outputFormat.isEmpty() ? SharedTexts::KeepOriginalFormatText() : outputFormat;
    if (!outputFormat.isEmpty())
        ApplyOutputExtension(p);
    CDialogRename dialog;
    dialog.SamplePath = "/photos/a.PNG";
    dialog.SampleFolder = "/photos";
    dialog.SampleBaseName = "a";
    dialog.SampleExtension = "PNG";
    CModalDriver driver;
    QString seen;
    driver.Then([&](QWidget* modal) {
        seen = PreviewText(modal);
        QTest::mouseClick(Child<QPushButton>(modal, "buttonCancel"), Qt::LeftButton);
    });
    dialog.exec();
    QCOMPARE(seen, expected);
}

QTEST_MAIN(TestDialogRename)
#include "tst_dialogrename.moc"

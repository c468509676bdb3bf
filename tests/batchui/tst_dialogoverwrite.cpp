// The overwrite prompt and its rename dialog, alone and in an interactive run that meets
// existing outputs, answered through the prompt's buttons and keys.
#include "process/ProcessRunSupport.h"

#include "batchui/DialogOverwrite.h"
#include "batchui/ProcessController.h"
#include "preview/ControlImage.h"
#include "process/BatchRun.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace ProcessRun;

namespace {

void Click(QWidget* modal, const char* name)
{
    auto* button = modal->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void PressText(QWidget* modal, const QString& text)
{
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

// Types a name into the rename dialog and presses OK.
CModalDriver::Step TypeName(const QString& name)
{
    return [name](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("editNewName"));
        QVERIFY(edit);
        edit->setText(name);
        Click(modal, "buttonOK");
    };
}

}

class TestDialogOverwrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void closedWithoutButtonAborts_data();
    void closedWithoutButtonAborts();
    void mnemonics_data();
    void mnemonics();
    void showsPathAndSize();
    void renameCancelledKeepsThePath();
    void renameToAnExistingNameIsRefused();
    void renameWithEmptyNameDoesNothing();
    void renameKeepsFolderAndExtension();
    void previewShowsTheExistingPicture();
    void previewShowsATurnedPhotoUpright();
    void rawFileGetsNoPreview();

    void interactiveRun_data();
    void interactiveRun();

private:
    QString Out(const QString& name) const { return m_run.Dest(name); }
    // Runs a prompt for path with the driver's steps; once they are used up and the prompt is
    // in front again, `back` acts on it. Returns the answer and the path after.
    QPair<int, QString> Ask(const QString& path, CModalDriver& driver,
                            const std::function<void(QWidget*)>& back = {});

    SRunFolders m_run;
};

void TestDialogOverwrite::initTestCase()
{
    SetUp();
    QVERIFY(m_run.Dir.isValid());
}

void TestDialogOverwrite::init()
{
    m_run.Reset();
    MakePhoto(Out("a.b.jpg"), 40, 30, "blue");
    MakePhoto(Out("taken.jpg"), 40, 30, "green");
}

QPair<int, QString> TestDialogOverwrite::Ask(const QString& path, CModalDriver& driver,
                                             const std::function<void(QWidget*)>& back)
{
    CDialogOverwrite prompt;
    prompt.FilePath = path;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &prompt, [&] {
        if (back && driver.StepsLeft() == 0 && QApplication::activeModalWidget() == &prompt) {
            poll.stop();
            back(&prompt);
        }
    });
    poll.start(20);
    prompt.exec();
    return {prompt.Answer, prompt.FilePath};
}

void TestDialogOverwrite::closedWithoutButtonAborts_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("the window's close button") << false;
}

void TestDialogOverwrite::closedWithoutButtonAborts()
{
    QFETCH(bool, escape);
    CModalDriver driver;
    driver.Then([escape](QWidget* modal) {
        if (escape)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->close();
    });
    const auto [answer, path] = Ask(Out("a.b.jpg"), driver);
    QCOMPARE(answer, int(OverwriteAbort));
    QCOMPARE(path, Out("a.b.jpg"));
}

void TestDialogOverwrite::mnemonics_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Alt+E: Yes") << int(Qt::Key_E) << int(OverwriteYes);
    QTest::newRow("Alt+Y: Yes to All") << int(Qt::Key_Y) << int(OverwriteYesAll);
    QTest::newRow("Alt+O: No") << int(Qt::Key_O) << int(OverwriteNo);
    QTest::newRow("Alt+N: No to All") << int(Qt::Key_N) << int(OverwriteNoAll);
    QTest::newRow("Alt+A: Abort") << int(Qt::Key_A) << int(OverwriteAbort);
}

void TestDialogOverwrite::mnemonics()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    CModalDriver driver;
    driver.Then([key](QWidget* modal) {
        modal->activateWindow();
        QTest::keyClick(modal, Qt::Key(key), Qt::AltModifier);
    });
    QCOMPARE(Ask(Out("a.b.jpg"), driver).first, answer);
}

void TestDialogOverwrite::showsPathAndSize()
{
    QFile file(Out("exact.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(1048576));
    file.close();
    QString text;
    CModalDriver driver;
    driver.Then([&text](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Overwrite?"));
        QCOMPARE(modal->size(), QSize(490, 244));
        text = modal->findChild<QTextEdit*>(QStringLiteral("textEditInfo"))->toPlainText();
        Click(modal, "buttonNo");
    });
    QCOMPARE(Ask(Out("exact.jpg"), driver).first, int(OverwriteNo));
    QCOMPARE(text, QStringLiteral("Image %1\nalready exists, do you want to overwrite it?\n\nSize: 1.00 MB")
                       .arg(Out("exact.jpg")));

    // A file that is gone meanwhile shows no size.
    driver.Then([&text](QWidget* modal) {
        text = modal->findChild<QTextEdit*>(QStringLiteral("textEditInfo"))->toPlainText();
        Click(modal, "buttonYes");
    });
    QCOMPARE(Ask(Out("gone.jpg"), driver).first, int(OverwriteYes));
    QVERIFY(text.endsWith(QStringLiteral("Size: N/A")));
}

void TestDialogOverwrite::renameCancelledKeepsThePath()
{
    CModalDriver driver;
    driver.Then([](QWidget* modal) { Click(modal, "buttonRename"); });
    driver.Then([](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Rename Photo"));
        Click(modal, "buttonCancel");
    });
    // Back on the open prompt, Esc closes it.
    const auto [answer, path] =
        Ask(Out("a.b.jpg"), driver, [](QWidget* prompt) { QTest::keyClick(prompt, Qt::Key_Escape); });
    QCOMPARE(driver.StepsRun(), 2);
    QCOMPARE(answer, int(OverwriteAbort));
    QCOMPARE(path, Out("a.b.jpg"));
}

void TestDialogOverwrite::renameToAnExistingNameIsRefused()
{
    QString warning;
    CModalDriver driver;
    driver.Then([](QWidget* modal) { Click(modal, "buttonRename"); });
    driver.Then(TypeName(QStringLiteral("taken")));
    driver.Then([&warning](QWidget* modal) {
        warning = static_cast<QMessageBox*>(modal)->text();
        PressText(modal, QStringLiteral("OK"));
    });
    driver.Then([](QWidget* modal) { Click(modal, "buttonCancel"); });
    // After the rename dialog closed, Yes on the prompt answers for the path it asked about.
    const auto [answer, path] = Ask(Out("a.b.jpg"), driver, [](QWidget* prompt) { Click(prompt, "buttonYes"); });
    QCOMPARE(warning, QStringLiteral("A photo with the same name already exists!"));
    QCOMPARE(answer, int(OverwriteYes));
    QCOMPARE(path, Out("a.b.jpg"));
}

void TestDialogOverwrite::renameWithEmptyNameDoesNothing()
{
    CModalDriver driver;
    QString shown;
    driver.Then([](QWidget* modal) { Click(modal, "buttonRename"); });
    driver.Then([&shown](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("editNewName"));
        edit->clear();
        Click(modal, "buttonOK");
        // Still open: an empty name is no answer.
        shown = modal->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
        Click(modal, "buttonCancel");
    });
    const auto [answer, path] =
        Ask(Out("a.b.jpg"), driver, [](QWidget* prompt) { QTest::keyClick(prompt, Qt::Key_Escape); });
    QCOMPARE(shown, QStringLiteral("open"));
    QCOMPARE(answer, int(OverwriteAbort));
    QCOMPARE(path, Out("a.b.jpg"));
}

void TestDialogOverwrite::renameKeepsFolderAndExtension()
{
    QString offered;
    CModalDriver driver;
    driver.Then([](QWidget* modal) { Click(modal, "buttonRename"); });
    driver.Then([&offered](QWidget* modal) {
        offered = modal->findChild<QLineEdit*>(QStringLiteral("editNewName"))->text();
        TypeName(QStringLiteral("c"))(modal);
    });
    const auto [answer, path] = Ask(Out("a.b.jpg"), driver);
    QCOMPARE(offered, QStringLiteral("a.b"));
    QCOMPARE(answer, int(OverwriteRename));
    QCOMPARE(path, Out("c.jpg"));
}

void TestDialogOverwrite::previewShowsTheExistingPicture()
{
    bool shown = false;
    QString percent;
    CModalDriver driver;
    driver.Then([&](QWidget* modal) {
        auto* prompt = static_cast<CDialogOverwrite*>(modal);
        QTRY_VERIFY_WITH_TIMEOUT(prompt->View()->IsImageShown(), 10000);
        shown = true;
        auto* label = modal->findChild<QLabel*>(QStringLiteral("textZoomPercent"));
        QTRY_VERIFY(!label->text().isEmpty());
        Click(modal, "buttonMinZoomImage");
        QTRY_COMPARE(label->text(), QStringLiteral("100%"));
        percent = label->text();
        Click(modal, "buttonNo");
    });
    QCOMPARE(Ask(Out("a.b.jpg"), driver).first, int(OverwriteNo));
    QVERIFY(shown);
    QCOMPARE(percent, QStringLiteral("100%"));
}

void TestDialogOverwrite::previewShowsATurnedPhotoUpright()
{
    // Stored 1200 x 1800 with orientation 6: the prompt shows it as every viewer does.
    const QString turned = Out("turned.jpg");
    QVERIFY(QFile::copy(TestSupport::dataFile("orientation/orient6-landscape.jpg"), turned));
    QSize shown;
    CModalDriver driver;
    driver.Then([&shown](QWidget* modal) {
        auto* prompt = static_cast<CDialogOverwrite*>(modal);
        QTRY_VERIFY_WITH_TIMEOUT(prompt->View()->IsImageShown() && !prompt->View()->IsBusy(), 10000);
        shown = prompt->View()->ResultSize();
        Click(modal, "buttonNo");
    });
    QCOMPARE(Ask(turned, driver).first, int(OverwriteNo));
    QCOMPARE(shown, QSize(1800, 1200));
}

void TestDialogOverwrite::rawFileGetsNoPreview()
{
    const QString raw = Out("camera.crw");
    QVERIFY(QFile::copy(TestSupport::dataFile("raw/crw-canon-s40.crw"), raw));
    bool started = true;
    CModalDriver driver;
    driver.Then([&started](QWidget* modal) {
        started = !static_cast<CDialogOverwrite*>(modal)->View()->Path().isEmpty();
        Click(modal, "buttonYesAll");
    });
    QCOMPARE(Ask(raw, driver).first, int(OverwriteYesAll));
    QVERIFY(!started);
}

void TestDialogOverwrite::interactiveRun_data()
{
    // Two photos, a.jpg and b.jpg, whose outputs exist; one worker asks about a, then b.
    QTest::addColumn<QStringList>("answers");   // per prompt: a button name, "esc" or "rename:<name>"
    QTest::addColumn<bool>("aReplaced");
    QTest::addColumn<bool>("bReplaced");
    QTest::addColumn<QString>("renamedTo");
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("Yes") << QStringList{"buttonYes", "buttonNo"} << true << false << "" << false;
    QTest::newRow("Yes to All") << QStringList{"buttonYesAll"} << true << true << "" << false;
    QTest::newRow("No") << QStringList{"buttonNo", "buttonYes"} << false << true << "" << false;
    QTest::newRow("No to All") << QStringList{"buttonNoAll"} << false << false << "" << false;
    QTest::newRow("Rename") << QStringList{"rename:a-new", "buttonNo"} << false << false << "a-new.jpg" << false;
    QTest::newRow("Abort") << QStringList{"buttonAbort"} << false << false << "" << true;
    QTest::newRow("Esc") << QStringList{"esc"} << false << false << "" << true;
}

void TestDialogOverwrite::interactiveRun()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, aReplaced);
    QFETCH(bool, bReplaced);
    QFETCH(QString, renamedTo);
    QFETCH(bool, interrupted);

    CUserProfile::GetInstance()->Output.HideProcessing = false;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(m_run.Src("a.jpg"));
    MakePhoto(m_run.Src("b.jpg"));
    MakePhoto(Out("a.jpg"), 40, 30, "blue");
    MakePhoto(Out("b.jpg"), 40, 30, "blue");
    const QByteArray oldA = Bytes(Out("a.jpg"));
    const QByteArray oldB = Bytes(Out("b.jpg"));
    SetPhotos({m_run.Src("a.jpg"), m_run.Src("b.jpg")});

    CDialogOverwrite::Register();
    CModalDriver driver;
    QStringList asked;
    for (const QString& answer : std::as_const(answers)) {
        driver.Then([answer, &asked](QWidget* modal) {
            auto* prompt = qobject_cast<CDialogOverwrite*>(modal);
            QVERIFY2(prompt, "the overwrite prompt");
            asked.append(QFileInfo(prompt->FilePath).fileName());
            if (answer == QLatin1String("esc"))
                QTest::keyClick(modal, Qt::Key_Escape);
            else if (answer.startsWith(QLatin1String("rename:")))
                Click(modal, "buttonRename");
            else
                Click(modal, answer.toLatin1().constData());
        });
        if (answer.startsWith(QLatin1String("rename:")))
            driver.Then(TypeName(answer.mid(7)));
    }

    CProcessController dialog;
    QSignalSpy finished(&dialog, &CProcessController::RunFinished);
    // The run dialog on screen as the main window shows it; the prompts come up over it.
    dialog.show();
    if (!dialog.IsFinished())
        QVERIFY(finished.wait(30000));
    const SRunSummary summary = dialog.Summary();
    QVERIFY(summary.Finished);
    QCOMPARE(driver.StepsLeft(), 0);
    QCOMPARE(asked.first(), QStringLiteral("a.jpg"));
    QCOMPARE(summary.Interrupted, interrupted);
    QCOMPARE(Bytes(Out("a.jpg")) != oldA, aReplaced);
    QCOMPARE(Bytes(Out("b.jpg")) != oldB, bReplaced);
    if (aReplaced)
        QCOMPARE(PixelSize(Out("a.jpg")), QSize(8, 6));
    if (bReplaced)
        QCOMPARE(PixelSize(Out("b.jpg")), QSize(8, 6));
    if (!renamedTo.isEmpty()) {
        QCOMPARE(PixelSize(Out(renamedTo)), QSize(8, 6));
        QCOMPARE(Bytes(Out("a.jpg")), oldA);
    }
    // Nothing else was written into the output folder.
    QStringList expected{"a.b.jpg", "a.jpg", "b.jpg", "taken.jpg"};
    if (!renamedTo.isEmpty())
        expected.append(renamedTo);
    expected.sort();
    QStringList files = QDir(m_run.Dir.filePath("dest")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, expected);
}

QTEST_MAIN(TestDialogOverwrite)
#include "tst_dialogoverwrite.moc"

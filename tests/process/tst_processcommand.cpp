// The checks of the Process command before a run: which questions come, in which order, and
// whether the run may start, for the main window and for a run without one.
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/ProcessCommand.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in for the person in front of the window: answers every question with `yes` (the
// folder chooser with `chooses`) and writes down what was asked, one short tag each.
struct SAnswers
{
    bool Yes = true;
    bool Chooses = false;
    QString Typed;   // what the password question is answered with
    bool GivesPassword = true;
    QStringList Asked;

    SProcessPrompts Prompts()
    {
        SProcessPrompts p;
        p.Warning = [this](const QString& text) {
            Asked << (text.startsWith("There are no photos") ? "no photos" : "choose a folder");
        };
        p.Question = [this](SProcessPrompts::EQuestion q, const QString& text) {
            switch (q) {
            case SProcessPrompts::ConfirmRun:
                Asked << "confirm: " + text;
                break;
            case SProcessPrompts::CreateFolder:
                Asked << "create folder";
                break;
            case SProcessPrompts::DeleteSource:
                Asked << "delete source";
                break;
            }
            return Yes;
        };
        p.ChooseOutputFolder = [this] {
            Asked << "chooser";
            return Chooses;
        };
        p.AskUploadPassword = [this](const QString& host, const QString& user, QString& password) {
            Asked << "password for " + user + "@" + host;
            password = Typed;
            return GivesPassword;
        };
        return p;
    }
};

}

class TestProcessCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CUserProfile::GetInstance()->ScriptRunning = true; }
    void cleanupTestCase() { CUserProfile::DeleteInstance(); }

    void checks_data()
    {
        QTest::addColumn<int>("photos");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("noNotifications");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("dest");        // "" none, "missing", "present"
        QTest::addColumn<bool>("deleteSource");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("folderMade");

        QTest::newRow("no photos") << 0 << true << false << false << 0 << "present" << false << true << false
                                   << QStringList{"no photos"} << false << false;
        QTest::newRow("no photos, silent: not a word") << 0 << false << true << false << 0 << "present" << false << true
                                                       << false << QStringList{} << false << false;
        QTest::newRow("confirmed, plain decimal count") << 1234 << true << false << false << 0 << "present" << false
                                                        << true << false
                                                        << QStringList{"confirm: Ready to process 1234 photos?"} << true
                                                        << false;
        QTest::newRow("confirmation declined") << 2 << true << false << false << 0 << "present" << false << false
                                               << false << QStringList{"confirm: Ready to process 2 photos?"} << false
                                               << false;
        QTest::newRow("script: no confirmation") << 2 << false << false << false << 0 << "present" << false << true
                                                 << false << QStringList{} << true << false;
        QTest::newRow("silent: no confirmation") << 2 << true << true << false << 0 << "present" << false << true
                                                 << false << QStringList{} << true << false;
        QTest::newRow("no folder, chooser cancelled") << 2 << false << false << false << 0 << "" << false << true
                                                      << false << QStringList{"choose a folder", "chooser"} << false
                                                      << false;
        QTest::newRow("no folder, chosen") << 2 << false << false << false << 1 << "" << false << true << true
                                           << QStringList{"choose a folder", "chooser"} << true << false;
        QTest::newRow("no folder, silent still warned") << 2 << false << true << false << 0 << "" << false << true
                                                        << false << QStringList{"choose a folder", "chooser"} << false
                                                        << false;
        QTest::newRow("missing folder created") << 2 << false << false << false << 0 << "missing" << false << true
                                                << false << QStringList{"create folder"} << true << true;
        QTest::newRow("missing folder declined") << 2 << false << false << false << 1 << "missing" << false << false
                                                 << false << QStringList{"create folder"} << false << false;
        QTest::newRow("missing folder, notifications off") << 2 << false << false << true << 0 << "missing" << false
                                                           << false << false << QStringList{} << true << true;
        QTest::newRow("missing folder, silent") << 2 << false << true << false << 0 << "missing" << false << false
                                                << false << QStringList{} << true << true;
        QTest::newRow("own folder: not checked") << 2 << false << false << false << 2 << "" << false << true << false
                                                 << QStringList{} << true << false;
        QTest::newRow("subfolder: not checked") << 2 << false << false << false << 3 << "missing" << false << true
                                                << false << QStringList{} << true << false;
        QTest::newRow("delete source accepted") << 2 << true << false << false << 0 << "present" << true << true
                                                << false
                                                << QStringList{"confirm: Ready to process 2 photos?", "delete source"}
                                                << true << false;
        QTest::newRow("delete source declined") << 2 << false << false << false << 0 << "present" << true << false
                                                << false << QStringList{"delete source"} << false << false;
        QTest::newRow("delete source, notifications off") << 2 << false << false << true << 0 << "present" << true
                                                          << false << false << QStringList{} << true << false;
        QTest::newRow("delete source, silent") << 2 << false << true << false << 0 << "present" << true << false
                                               << false << QStringList{} << true << false;
    }

    void checks()
    {
        QFETCH(int, photos);
        QFETCH(bool, confirm);
        QFETCH(bool, silent);
        QFETCH(bool, noNotifications);
        QFETCH(int, folderMode);
        QFETCH(QString, dest);
        QFETCH(bool, deleteSource);
        QFETCH(bool, yes);
        QFETCH(bool, chooses);
        QFETCH(QStringList, asked);
        QFETCH(bool, runs);
        QFETCH(bool, folderMade);

        QTemporaryDir dir;
        const QString folder = dir.filePath("out/deeper");
        CUserProfile& profile = *CUserProfile::GetInstance();
        profile.Silent = silent;
        profile.Output = SOutputSettings();
        profile.Output.DisableNotifications = noNotifications;
        profile.Output.OutputFolderStruct = folderMode;
        profile.Output.DeleteSource = deleteSource;
        if (dest == "present") {
            QVERIFY(QDir().mkpath(folder));
            profile.Output.DestPath = folder;
        } else if (dest == "missing") {
            profile.Output.DestPath = folder;
        }
        const SOutputSettings before = profile.Output;

        SAnswers answers;
        answers.Yes = yes;
        answers.Chooses = chooses;
        QCOMPARE(ProcessCommand::CheckBeforeRun(confirm, photos, profile, answers.Prompts()), runs);
        QCOMPARE(answers.Asked, asked);
        if (dest == "missing")
            QCOMPARE(QFileInfo(folder).isDir(), folderMade);
        // The checks never change the settings.
        QCOMPARE(profile.Output.DestPath, before.DestPath);
        QCOMPARE(profile.Output.DeleteSource, before.DeleteSource);
        profile.Silent = false;
    }

    // An upload whose password is known nowhere (none typed, none in the script, none in a
    // keyring; none runs here) asks for it with the other checks: Cancel runs nothing, a given
    // password goes into the settings the run reads. A run without a window is not asked.
    void uploadPassword_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("known");      // typed on the page or read from a script
        QTest::addColumn<bool>("window");        // someone can answer
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("missing");       // the output folder is still to be made
        QTest::addColumn<bool>("gives");         // OK in the password question, else Cancel
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("password");   // in the settings afterwards

        const QString question = "password for anna@ftp.example.org";
        const QString confirm = "confirm: Ready to process 3 photos?";
        QTest::newRow("folder: none needed") << 1 << "" << true << false << false << true << QStringList{confirm} << true << "";
        QTest::newRow("e-mail: none needed") << 2 << "" << true << false << false << true << QStringList{confirm} << true << "";
        QTest::newRow("upload, typed: not asked")
            << 3 << "s3cret" << true << false << false << true << QStringList{confirm} << true << "s3cret";
        QTest::newRow("upload, unknown: asked after the confirmation")
            << 3 << "" << true << false << false << true << QStringList{confirm, question} << true << "typed pw";
        // Asked before the missing output folder: Cancel leaves no folder made.
        QTest::newRow("upload, unknown, cancelled: nothing runs, no folder made")
            << 3 << "" << true << false << true << false << QStringList{confirm, question} << false << "";
        QTest::newRow("upload, unknown, given: then the folder")
            << 3 << "" << true << false << true << true << QStringList{confirm, question, "create folder"} << true
            << "typed pw";
        QTest::newRow("upload, unknown, silent: still asked")
            << 3 << "" << true << true << false << true << QStringList{question} << true << "typed pw";
        QTest::newRow("command line: runs without asking")
            << 3 << "" << false << false << false << true << QStringList{} << true << "";
    }

    void uploadPassword()
    {
        QFETCH(int, destination);
        QFETCH(QString, known);
        QFETCH(bool, window);
        QFETCH(bool, silent);
        QFETCH(bool, missing);
        QFETCH(bool, gives);
        QFETCH(QStringList, asked);
        QFETCH(bool, runs);
        QFETCH(QString, password);

        QTemporaryDir dir;
        CUserProfile& profile = *CUserProfile::GetInstance();
        profile.Silent = silent;
        profile.Output = SOutputSettings();
        profile.Output.Destination = destination;
        profile.Output.OutputFolderStruct = 0;
        const QString folder = missing ? dir.filePath("missing") : dir.path();
        profile.Output.DestPath = folder;
        profile.Output.FTPHost = "ftp.example.org";
        profile.Output.FTPUser = "anna";
        profile.Output.FTPPassword = Base64Encode(known);
        QCOMPARE(ProcessCommand::UploadPasswordKnown(profile.Output), destination != 3 || !known.isEmpty());

        SAnswers answers;
        answers.GivesPassword = gives;
        answers.Typed = "typed pw";
        SProcessPrompts prompts = answers.Prompts();
        if (!window) {
            prompts.AskUploadPassword = nullptr;
            prompts.Question = [&answers](SProcessPrompts::EQuestion, const QString& text) {
                answers.Asked << "unattended: " + text;
                return true;
            };
        }
        QCOMPARE(ProcessCommand::CheckBeforeRun(window, 3, profile, prompts), runs);
        QCOMPARE(answers.Asked, asked);
        QCOMPARE(Base64Decode(profile.Output.FTPPassword), password);
        QCOMPARE(QFileInfo(folder).isDir(), !missing || runs);
        profile.Silent = false;
    }
};

QTEST_GUILESS_MAIN(TestProcessCommand)
#include "tst_processcommand.moc"

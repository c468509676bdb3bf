// Runs the built program on scripts given on the command line, as the folder-monitor tool and
// users in a terminal do: no display, real photos, real files.
#include "process/servers/TestServers.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QByteArray bom("\xEF\xBB\xBF", 3);
const char* const FtpPassword = "Pw-91a#Up";

QString XmlEscape(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

struct SScriptOptions
{
    bool DisableNotifications = true;
    bool DeleteSource = false;
    bool Silent = false;
    int Destination = 1;   // 1 a folder, 2 e-mail (results not kept on disk), 3 FTP
    int FtpPort = 0;       // 3: an FTP server on 127.0.0.1 with the user "glimmer", folder "/up/"
    int FitPixels = 200;
    QString Format = "JPG";
};

// A script that resizes its photos to fit 200 px (FitPixels) and writes them as JPEG (Format)
// into output.
QByteArray ScriptText(const QStringList& photos, const QString& output,
                      const SScriptOptions& options = SScriptOptions())
{
    QString images;
    for (const QString& photo : photos)
        images += "\t\t<Image Path=\"" + XmlEscape(photo) + "\" />\n";
    const QString text =
        QString("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                "<Script Version=\"1\"%1>\n"
                "\t<Properties Class=\"Script\">\n"
                "\t\t<Property Name=\"DisableNotifications\">%2</Property>\n"
                "\t\t<Property Name=\"HideProcessing\">0</Property>\n"
                "\t</Properties>\n"
                "\t<Images>\n%3\t</Images>\n"
                "\t<Filters>\n"
                "\t\t<Filter Id=\"5040\">\n"
                "\t\t\t<Param Type=\"float\">%8</Param>\n"
                "\t\t\t<Param Type=\"float\">%8</Param>\n"
                "\t\t\t<Param Type=\"float\">1</Param>\n"
                "\t\t\t<Param Type=\"float\">0</Param>\n"
                "\t\t\t<Param Type=\"float\">0</Param>\n"
                "\t\t\t<Param Type=\"float\">0</Param>\n"
                "\t\t</Filter>\n"
                "\t</Filters>\n"
                "\t<Properties Class=\"Rename\">\n"
                "\t\t<Property Name=\"FilenameFormat\">[Filename]</Property>\n"
                "\t\t<Property Name=\"PresetRename\">3</Property>\n"
                "\t\t<Property Name=\"LowerCaseExt\">1</Property>\n"
                "\t</Properties>\n"
                "\t<Properties Class=\"Output\">\n"
                "\t\t<Property Name=\"Destination\">%6</Property>\n"
                "\t\t<Property Name=\"SaveOnDiskMail\">0</Property>\n"
                "\t\t<Property Name=\"OutputFolderStruct\">0</Property>\n"
                "\t\t<Property Name=\"DestPath\">%4</Property>\n"
                "\t\t<Property Name=\"OpenOutputFolder\">1</Property>\n"
                "\t\t<Property Name=\"DeleteSource\">%5</Property>\n"
                "%7"
                "\t</Properties>\n"
                "\t<Properties Class=\"Format\">\n"
                "\t\t<Property Name=\"OutputFormat\">%9</Property>\n"
                "\t\t<Property Name=\"Quality\">85</Property>\n"
                "\t</Properties>\n"
                "</Script>\n")
            .arg(options.Silent ? " Mode=\"Silent\"" : "")
            .arg(options.DisableNotifications ? 1 : 0)
            .arg(images, XmlEscape(output))
            .arg(options.DeleteSource ? 1 : 0)
            .arg(options.Destination)
            .arg(options.Destination != 3
                     ? QString()
                     : QString("\t\t<Property Name=\"SaveOnDiskFTP\">0</Property>\n"
                               "\t\t<Property Name=\"FTPHost\">127.0.0.1</Property>\n"
                               "\t\t<Property Name=\"FTPPort\">%1</Property>\n"
                               "\t\t<Property Name=\"FTPUser\">glimmer</Property>\n"
                               "\t\t<Property Name=\"FTPPassword\">%2</Property>\n"
                               "\t\t<Property Name=\"FTPFolder\">/up/</Property>\n"
                               "\t\t<Property Name=\"UseSFTP\">0</Property>\n")
                           .arg(options.FtpPort)
                           .arg(QString::fromLatin1(QByteArray(FtpPassword).toBase64())))
            .arg(options.FitPixels)
            .arg(options.Format);
    return text.toUtf8();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + "/Hollowbrook/Glimmerset.conf";
}

QString RunLogFile()
{
    return QDir::homePath() + "/Documents/Glimmerset/Glimmerset.log";
}

// A photo in root/photos mailed with delete source by root/job.gls, the mail program being
// root/bin/xdg-email with the given script. Returns the photo's path.
QString MailJob(const QString& root, const QByteArray& opener)
{
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo);
    WriteFile(root + "/bin/xdg-email", "#!/bin/sh\n" + opener + "\n");
    QFile::setPermissions(root + "/bin/xdg-email", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    SScriptOptions options;
    options.DeleteSource = true;
    options.Destination = 2;
    WriteFile(root + "/job.gls", ScriptText({photo}, root + "/output", options));
    return photo;
}

// A run with no display whose mail program is root/bin/xdg-email, told to write its process
// id to pidFile.
QProcessEnvironment MailJobEnvironment(const QString& root, const QString& pidFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("PATH", root + "/bin:" + env.value("PATH"));
    env.insert("GS_OPENER_PID", pidFile);
    return env;
}

QString SignalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return QString::number(signal);
    }
}

// In the program started: the signals' actions of a program started from a terminal, whatever
// this test inherited (a background job ignores SIGINT).
void DefaultSignalActions()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        ::signal(signal, SIG_DFL);
}

// The lines the program said on the terminal (trace lines left out).
QStringList TerminalLines(const QString& errors)
{
    QStringList lines;
    for (const QString& line : errors.split('\n'))
        if (line.startsWith("glimmerset: "))
            lines.append(line);
    return lines;
}

// Waits for process to end; a mail program that wrote pidFile is ended then, and so is a
// process still running after a minute. True when it ended by itself.
bool WaitAndEndOpener(QProcess& process, const QString& pidFile)
{
    const bool ended = process.waitForFinished(60000);
    const qint64 opener = ReadAll(pidFile).trimmed().toLongLong();
    if (opener > 0)
        ::kill(pid_t(opener), SIGTERM);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    return ended;
}

// A script root/job.gls that uploads root/photos/olympus-c3000.jpg as a BMP of 1600 pixels, its
// source deleted once delivered, to server, started here on root/server with a read rate at
// which the result of some megabytes is still being sent a while later. Returns the photo;
// empty when the server did not start (its Error says why).
QString SlowUploadJob(const QString& root, TestServers::CFtpServer& server)
{
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QDir().mkpath(root + "/server/up");
    server.ReadLimit = 64 * 1024;
    if (!QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo)
        || !server.Start(root + "/server", "glimmer", FtpPassword))
        return QString();
    SScriptOptions options;
    options.DeleteSource = true;
    options.Destination = 3;
    options.FtpPort = server.Port;
    options.FitPixels = 1600;
    options.Format = "BMP";
    WriteFile(root + "/job.gls", ScriptText({photo}, root + "/output", options));
    return photo;
}

// The run folders (Run-*) of waiting results in this user's temporary folder, as the program
// run by these tests makes them.
QStringList RunFolders()
{
    const QDir base(QDir::tempPath() + "/glimmerset-" + QString::number(::geteuid()) + "/GlimmersetTemp");
    QStringList folders;
    for (const QString& name : base.entryList({"Run-*"}, QDir::Dirs | QDir::Hidden))
        folders.append(base.absoluteFilePath(name));
    return folders;
}

// True once part of a result has arrived in folder, under any name.
bool Arriving(const QDir& folder)
{
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        if (file.size() > 0)
            return true;
    return false;
}

}

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scriptRunsWithoutDisplay_data();
    void scriptRunsWithoutDisplay();
    void unloadableScriptRunsNothing_data();
    void unloadableScriptRunsNothing();
    void sourcesAreNotDeletedWithoutAnswer();
    void runThatProcessesNothingIsRefusedAndLogged_data();
    void runThatProcessesNothingIsRefusedAndLogged();
    void scriptWithoutPhotosEndsWithoutRun_data();
    void scriptWithoutPhotosEndsWithoutRun();
    void existingOutputIsKeptWithoutAnswer();
    void silentScriptDeletesSourcesAsSaved();
    void mailHandOffDecidesStatus_data();
    void mailHandOffDecidesStatus();
    void callersPipeClosesWhenProgramExits();
    void valueNoSettingTakesRunsNothing_data();
    void valueNoSettingTakesRunsNothing();
    void olderFileLeftAsideIsTold();
    void signalEndsRunWithItsLog_data();
    void signalEndsRunWithItsLog();
    void signalEndsRunThatCannotWindDown_data();
    void signalEndsRunThatCannotWindDown();
    void secondSignalDuringUploadNamesItsResults();
    void closedPipeEndsNothing_data();
    void closedPipeEndsNothing();
    void storeBrokenOffUnderOwnNameIsTold();
    void signalAtAPointOfTheRun_data();
    void signalAtAPointOfTheRun();
    void namesAreEscapedOnEveryLine_data();
    void namesAreEscapedOnEveryLine();

private:
    // Runs the program with argument in folder, with no display and no platform chosen.
    int Run(const QString& argument, const QString& folder);
    void SeedSettings();
    // A script in m_dir/name that uploads p1.jpg (a camera photo) to server, which this starts
    // (set it up first) on the folder "server" there, whose "/up/" holds an older p1.jpg.
    // Returns the folder; empty when the server did not start.
    QString PrepareUploadOverOlder(const QString& name, TestServers::CFtpServer& server);
    void CheckSettingsNotWrittenBack(int launches);

    QString m_program;
    QTemporaryDir m_dir;
    QString m_stderr;
};

void TestCommandLine::initTestCase()
{
    m_program = TestSupport::binDir() + "/glimmerset";
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
    QVERIFY(m_dir.isValid());
}

void TestCommandLine::init()
{
    QDir(QDir::homePath() + "/Documents").removeRecursively();
    QFile::remove(SettingsFile());
    SeedSettings();
}

int TestCommandLine::Run(const QString& argument, const QString& folder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // The program must pick a platform that needs no display by itself.
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(m_program, {argument});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    m_stderr = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

void TestCommandLine::SeedSettings()
{
    // Options as a user left them; a script run must leave every one of them alone.
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue("Settings/Settings.ThemeId", 0);
    settings.setValue("Settings/Settings.ShowProfiles", 1);
    settings.setValue("Settings/LaunchCounter", 7);
    settings.sync();
}

void TestCommandLine::CheckSettingsNotWrittenBack(int launches)
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    QStringList keys = settings.allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({"Settings/LaunchCounter", "Settings/Settings.ShowProfiles",
                                "Settings/Settings.ThemeId"}));
    QCOMPARE(settings.value("Settings/Settings.ShowProfiles").toInt(), 1);
    QCOMPARE(settings.value("Settings/LaunchCounter").toInt(), launches);
}

void TestCommandLine::scriptRunsWithoutDisplay_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute path") << false;
    // "glimmerset job.gls" means the folder the command was typed in.
    QTest::newRow("relative path") << true;
}

void TestCommandLine::scriptRunsWithoutDisplay()
{
    QFETCH(bool, relative);
    const QString root = m_dir.filePath(QTest::currentDataTag()).replace(' ', '_');
    const QString photos = root + "/photos";
    const QString output = root + "/out put";   // missing: made by the run
    QDir().mkpath(photos);
    const QString a = photos + "/olympus-c3000.jpg";
    const QString b = photos + "/Kodak & Co.jpg";
    const QString broken = photos + "/broken.jpg";
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), a));
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg"), b));
    WriteFile(broken, QByteArray("\xFF\xD8\xFF\xE0 this is no JPEG at all", 27));
    const QByteArray brokenBytes = ReadAll(broken);

    const QString scriptFolder = root + "/scripts";
    WriteFile(scriptFolder + "/job.gls", ScriptText({a, broken, b}, output));

    const int status = relative ? Run("job.gls", scriptFolder)
                                : Run(scriptFolder + "/job.gls", QDir::rootPath());
    QVERIFY2(status == 0, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));

    for (const char* name : {"olympus-c3000.jpg", "Kodak & Co.jpg"}) {
        const QString result = output + "/" + name;
        QVERIFY2(QFileInfo(result).isFile(), qPrintable(result + "\n" + m_stderr));
        QImage image(result);
        QVERIFY(!image.isNull());
        QVERIFY(qMax(image.width(), image.height()) <= 200);
    }
    QVERIFY(!QFileInfo::exists(output + "/broken.jpg"));
    QCOMPARE(QDir(output).entryList(QDir::Files).size(), 2);
    // Sources untouched.
    QCOMPARE(ReadAll(broken), brokenBytes);
    QCOMPARE(ReadAll(a), ReadAll(TestSupport::dataFile("camera/olympus-c3000.jpg")));

    const QByteArray log = ReadAll(RunLogFile());
    QVERIFY2(log.startsWith(bom), log.left(40).constData());
    const QString text = QString::fromUtf8(log.mid(3));
    QVERIFY2(text.contains(" - Failed to load " + broken), qPrintable(text));
    QVERIFY2(text.contains(" - Processed " + a), qPrintable(text));
    QVERIFY2(text.contains(" - Processed " + b), qPrintable(text));
    QVERIFY(!text.contains(" - Processed " + broken));
    QVERIFY(text.endsWith("\r\n\r\n----------\r\n\r\n"));

    CheckSettingsNotWrittenBack(8);
}

void TestCommandLine::unloadableScriptRunsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");   // the words the refusal gives, where they are fixed
    QTest::newRow("missing file") << "missing" << "";
    QTest::newRow("cut off") << "truncated" << "";
    QTest::newRow("not XML") << "garbage" << "";
    QTest::newRow("empty file") << "empty" << "";
    QTest::newRow("nested 40 deep") << "nested" << "elements are nested more than 32 deep";
    QTest::newRow("a folder") << "folder" << "not a regular file";
}

void TestCommandLine::unloadableScriptRunsNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString root = m_dir.filePath("bad-" + kind);
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    const QString output = root + "/output";
    const QString script = root + "/job.gls";

    QByteArray text = ScriptText({photo}, output);
    if (kind == "truncated")
        WriteFile(script, text.left(text.indexOf("</Properties>\n\t<Properties Class=\"Format\">")));
    else if (kind == "garbage")
        WriteFile(script, QByteArray("\x89PNG\r\n\x1a\n not a script at all"));
    else if (kind == "empty")
        WriteFile(script, QByteArray());
    else if (kind == "nested")
        WriteFile(script, text.replace("</Images>", QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40) + "</Images>"));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(script));

    const int status = Run(script, root);
    QVERIFY2(status == 1, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    QVERIFY2(m_stderr.contains("Could not load script."), qPrintable(m_stderr));
    QVERIFY2(m_stderr.contains(reason), qPrintable(m_stderr));
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(!QFileInfo::exists(RunLogFile()));
    CheckSettingsNotWrittenBack(8);
}

void TestCommandLine::sourcesAreNotDeletedWithoutAnswer()
{
    // The script asks for the delete-source warning, and nobody is there to answer it.
    const QString root = m_dir.filePath("delete-asked");
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    const QString output = root + "/output";
    QDir().mkpath(output);
    SScriptOptions options;
    options.DisableNotifications = false;
    options.DeleteSource = true;
    WriteFile(root + "/job.gls", ScriptText({photo}, output, options));

    QCOMPARE(Run(root + "/job.gls", root), 1);
    QVERIFY2(m_stderr.contains("delete the source photos"), qPrintable(m_stderr));
    QVERIFY(QFileInfo(photo).isFile());
    QVERIFY(QDir(output).isEmpty());
}

void TestCommandLine::runThatProcessesNothingIsRefusedAndLogged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("only refused photos") << "refused" << "There are no photos to process.";
    QTest::newRow("only refused photos, silent") << "refused silent" << "There are no photos to process.";
    QTest::newRow("delete source with notifications")
        << "delete" << "Nothing was processed: this script deletes its source photos.";
    QTest::newRow("no output format") << "no format" << "Nothing was processed: the script names no output format.";
}

// A script that cannot process anything ends with status 1 and leaves its run log with the
// photos it refused and the reason; nothing is written and no source is touched.
void TestCommandLine::runThatProcessesNothingIsRefusedAndLogged()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString root = m_dir.filePath("nothing-" + kind).replace(' ', '_');
    QDir().mkpath(root + "/photos");
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    const QString notes = root + "/photos/notes.txt";
    WriteFile(notes, "not a photo");
    const QString output = root + "/output";
    SScriptOptions options;
    options.Silent = kind.endsWith("silent");
    options.DeleteSource = kind == "delete";
    options.DisableNotifications = kind != "delete";
    QByteArray text = ScriptText(kind.startsWith("refused") ? QStringList{notes} : QStringList{photo}, output, options);
    if (kind == "no format")
        text.replace("\t\t<Property Name=\"OutputFormat\">JPG</Property>\n", "");
    WriteFile(root + "/job.gls", text);
    const QByteArray before = ReadAll(photo);

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 1, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    const QByteArray log = ReadAll(RunLogFile());
    QVERIFY2(log.startsWith(bom), qPrintable(m_stderr));
    const QString logText = QString::fromUtf8(log.mid(3));
    QVERIFY2(logText.startsWith("Process started at "), qPrintable(logText));
    QVERIFY2(logText.contains(reason), qPrintable(logText));
    QVERIFY(logText.endsWith("\r\n\r\n----------\r\n\r\n"));
    QCOMPARE(logText.contains(" - Failed to load " + notes + "\r\n"), kind.startsWith("refused"));
    QVERIFY(!QFileInfo::exists(output) || QDir(output).isEmpty());
    QCOMPARE(ReadAll(photo), before);
    CheckSettingsNotWrittenBack(8);
}

void TestCommandLine::scriptWithoutPhotosEndsWithoutRun_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("deleteSource");
    QTest::newRow("silent") << true << false;
    QTest::newRow("not silent") << false << false;
    // No photo, so no source to delete and nothing to ask.
    QTest::newRow("not silent, delete source with notifications") << false << true;
}

// A script that names no photo at all ends as the Process command does without photos: a
// silent one says nothing, any other warns on the terminal; status 0, no run log, no folder.
void TestCommandLine::scriptWithoutPhotosEndsWithoutRun()
{
    QFETCH(bool, silent);
    QFETCH(bool, deleteSource);
    const QString root = m_dir.filePath(QTest::currentDataTag()).replace(' ', '_').replace(',', '_');
    QDir().mkpath(root);
    const QString output = root + "/output";
    SScriptOptions options;
    options.Silent = silent;
    options.DeleteSource = deleteSource;
    options.DisableNotifications = !deleteSource;
    WriteFile(root + "/job.gls", ScriptText({}, output, options));

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 0, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    QVERIFY2(m_stderr.contains("There are no photos to process.") == !silent, qPrintable(m_stderr));
    QVERIFY(!QFileInfo::exists(RunLogFile()));
    QVERIFY(!QFileInfo::exists(output));
    CheckSettingsNotWrittenBack(8);
}

void TestCommandLine::existingOutputIsKeptWithoutAnswer()
{
    // The overwrite question cannot be shown: the run must neither wait for it nor overwrite.
    const QString root = m_dir.filePath("existing");
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    const QString output = root + "/output";
    WriteFile(output + "/olympus-c3000.jpg", "an older result");
    SScriptOptions options;
    options.DisableNotifications = false;
    WriteFile(root + "/job.gls", ScriptText({photo}, output, options));

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 0, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    QCOMPARE(ReadAll(output + "/olympus-c3000.jpg"), QByteArray("an older result"));
    QCOMPARE(QDir(output).entryList(QDir::Files), QStringList{"olympus-c3000.jpg"});
    QVERIFY(QFileInfo::exists(RunLogFile()));
}

void TestCommandLine::silentScriptDeletesSourcesAsSaved()
{
    // A silent script (the folder-monitor tool's) runs without questions, as saved.
    const QString root = m_dir.filePath("delete-silent");
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    const QString output = root + "/output";
    SScriptOptions options;
    options.DisableNotifications = false;
    options.DeleteSource = true;
    options.Silent = true;
    WriteFile(root + "/job.gls", ScriptText({photo}, output, options));

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 0, qPrintable(m_stderr));
    QVERIFY(QFileInfo(output + "/olympus-c3000.jpg").isFile());
    QVERIFY(!QFileInfo::exists(photo));
}

void TestCommandLine::mailHandOffDecidesStatus_data()
{
    QTest::addColumn<QByteArray>("opener");   // the script of the xdg-email the program finds
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("sourceKept");
    QTest::newRow("no mail program (3)") << QByteArray("exit 3") << 2 << true;
    QTest::newRow("handed over") << QByteArray("exit 0") << 0 << false;
    // Its status came after the wait: nothing was confirmed.
    QTest::newRow("no mail program, after the wait") << QByteArray("sleep 7; exit 3") << 0 << true;
}

void TestCommandLine::mailHandOffDecidesStatus()
{
    // E-mail with delete source and notifications disabled: only a hand-off that xdg-email
    // confirms lets the source go; a refusal ends the run with status 2 and says where the
    // photos wait; an opener still running after the wait keeps the source, ends with 0 and
    // says why and where the results and the message are. The log names that folder each time.
    QFETCH(QByteArray, opener);
    QFETCH(int, status);
    QFETCH(bool, sourceKept);
    const QString root = m_dir.filePath(QString("mail-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    const QString photo = MailJob(root, opener);
    QVERIFY(QFileInfo::exists(photo));

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(root + "/bin") + ":" + path);
    const int ran = Run(root + "/job.gls", root);
    qputenv("PATH", path);
    QVERIFY2(ran == status, qPrintable(QString("status %1\n%2").arg(ran).arg(m_stderr)));
    QCOMPARE(QFileInfo::exists(photo), sourceKept);
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()));
    QCOMPARE(log.contains("Could not open default mail client."), status != 0);
    QCOMPARE(m_stderr.contains("Could not open default mail client."), status != 0);
    const bool unconfirmed = sourceKept && status == 0;
    const QString why = "The source photos were kept because the hand-off could not be confirmed.";
    QCOMPARE(log.contains(why), unconfirmed);
    QCOMPARE(m_stderr.contains(why), unconfirmed);
    QCOMPARE(m_stderr.contains("The message is with the mail client."), unconfirmed);
    // The result and the message wait in the run's own temporary folder, which the log names.
    const qsizetype at = log.indexOf("Your photos are kept in ");
    QVERIFY2(at >= 0, qPrintable(log));
    const QString folder = log.mid(at + 24).section('\n', 0, 0).trimmed();
    QVERIFY2(QFileInfo(folder + "/olympus-c3000.jpg").isFile(), qPrintable(folder));
    const QStringList messages = QDir(folder).entryList({"ComposedEmail-*.eml"}, QDir::Files);
    QVERIFY2(!messages.isEmpty(), qPrintable(folder));
    if (unconfirmed) {
        QVERIFY2(m_stderr.contains("Your photos are kept in " + folder), qPrintable(m_stderr));
        QVERIFY2(m_stderr.contains("The composed message is " + folder + "/" + messages.first()), qPrintable(m_stderr));
    }
}

void TestCommandLine::callersPipeClosesWhenProgramExits()
{
    // A mail client that stays open (here: an xdg-email that never ends) must not hold the
    // output of a script run read through a pipe, as cron, $(...) and job runners read it.
    const QString root = m_dir.filePath("mail-pipe");
    const QString pidFile = root + "/opener.pid";
    const QString photo = MailJob(root, "echo $$ > \"$GS_OPENER_PID\"\nexec sleep 600");
    QVERIFY(QFileInfo::exists(photo));

    QProcess caller;
    caller.setProcessEnvironment(MailJobEnvironment(root, pidFile));
    caller.setWorkingDirectory(root);
    // The shell ends when cat has read the pipe to its end.
    caller.start("/bin/sh", {"-c", "{ \"$0\" \"$1\"; echo \"status=$?\"; } 2>&1 | cat", m_program, root + "/job.gls"});
    const bool ended = WaitAndEndOpener(caller, pidFile);
    const qint64 opener = ReadAll(pidFile).trimmed().toLongLong();
    const QString output = QString::fromLocal8Bit(caller.readAllStandardOutput());
    QVERIFY2(ended, "the caller's pipe stayed open after the program ended");
    QVERIFY(opener > 0);
    QVERIFY2(output.contains("status=0"), qPrintable(output));
    QVERIFY2(output.contains("The source photos were kept because the hand-off could not be confirmed."), qPrintable(output));
    QVERIFY(QFileInfo::exists(photo));
}

void TestCommandLine::valueNoSettingTakesRunsNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("destination 4") << QByteArray("Destination") << QByteArray("4");
    QTest::newRow("destination 2147483647") << QByteArray("Destination") << QByteArray("2147483647");
    QTest::newRow("folder layout -1") << QByteArray("OutputFolderStruct") << QByteArray("-1");
    QTest::newRow("output format XYZ") << QByteArray("OutputFormat") << QByteArray("XYZ");
}

// A silent script that deletes its sources, with a value no setting can take: it used to
// report success, delete the source and leave the only result in the temporary folder.
void TestCommandLine::valueNoSettingTakesRunsNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, value);
    const QString root = m_dir.filePath("refused-" + QString::fromLatin1(property + value));
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    const QByteArray before = ReadAll(photo);
    const QString output = root + "/output";
    SScriptOptions options;
    options.DeleteSource = true;
    options.Silent = true;
    QByteArray text = ScriptText({photo}, output, options);
    const QByteArray name = "<Property Name=\"" + property + "\">";
    const int at = text.indexOf(name) + name.size();
    QVERIFY(at > name.size());
    text.replace(at, text.indexOf('<', at) - at, value);
    WriteFile(root + "/job.gls", text);

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 1, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    QVERIFY2(m_stderr.contains("Could not load script."), qPrintable(m_stderr));
    QVERIFY2(m_stderr.contains("\"" + property + "\" is \"" + value + "\""), qPrintable(m_stderr));
    QCOMPARE(ReadAll(photo), before);
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(!QFileInfo::exists(RunLogFile()));
}

QString TestCommandLine::PrepareUploadOverOlder(const QString& name, TestServers::CFtpServer& server)
{
    const QString root = m_dir.filePath(name);
    const QString photo = root + "/photos/p1.jpg";
    QDir().mkpath(root + "/photos");
    if (!QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo))
        return QString();
    WriteFile(root + "/server/up/p1.jpg", "an older photo");
    if (!server.Start(root + "/server", "glimmer", FtpPassword))
        return QString();
    SScriptOptions options;
    options.Destination = 3;
    options.FtpPort = server.Port;
    WriteFile(root + "/job.gls", ScriptText({photo}, root + "/output", options));
    return root;
}

void TestCommandLine::olderFileLeftAsideIsTold()
{
    // An FTP server lets the older p1.jpg be moved aside and then refuses to rename it back:
    // the new photo goes in under its name, and the terminal and the run log name the hidden
    // file that holds the older one.
    QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
    TestServers::CFtpServer server;
    server.RenameRule = "keep-aside";
    const QString root = PrepareUploadOverOlder("older-aside", server);
    QVERIFY2(!root.isEmpty(), qPrintable(server.Error));
    const QString remote = root + "/server";

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 0, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    const QRegularExpression told("The older p1.jpg on the server is now (/up/\\.glimmerset-\\d+-1\\.old)\\.");
    const QRegularExpressionMatch onTerminal = told.match(m_stderr);
    QVERIFY2(onTerminal.hasMatch(), qPrintable(m_stderr));
    QCOMPARE(ReadAll(remote + onTerminal.captured(1)), QByteArray("an older photo"));
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()));
    QVERIFY2(log.contains(onTerminal.captured(0)), qPrintable(log));
    const QImage sent(remote + "/up/p1.jpg");
    QVERIFY(!sent.isNull());
    QVERIFY(qMax(sent.width(), sent.height()) <= 200);
}

void TestCommandLine::signalEndsRunWithItsLog_data()
{
    QTest::addColumn<bool>("upload");   // else the mail hand-off
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM during an upload") << true << int(SIGTERM);
    QTest::newRow("SIGINT during an upload") << true << int(SIGINT);
    QTest::newRow("SIGTERM during the mail wait") << false << int(SIGTERM);
    QTest::newRow("SIGINT during the mail wait") << false << int(SIGINT);
    // The ssh session of the run dropped.
    QTest::newRow("SIGHUP during an upload") << true << int(SIGHUP);
    QTest::newRow("SIGHUP during the mail wait") << false << int(SIGHUP);
}

// A service stopped or Ctrl+C while a script run delivers its results (the sources to be
// deleted once delivered): the delivery is broken off, the run log ends with the interrupted
// line and names where the results are kept, they are there whole, no source is deleted, and
// the program ends by that very signal, as a shell sees it (143, 130).
void TestCommandLine::signalEndsRunWithItsLog()
{
    QFETCH(bool, upload);
    QFETCH(int, signal);
    const QString root = m_dir.filePath(QString("signal-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    const QString name = SignalName(signal);
    const QString pidFile = root + "/opener.pid";
    QString photo;
    TestServers::CFtpServer server;
    const QString remote = root + "/server";
    if (upload) {
        QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
        photo = SlowUploadJob(root, server);
        QVERIFY2(!photo.isEmpty(), qPrintable(server.Error));
    } else {
        // The mail program, while the run waits for its answer, has the signal sent.
        photo = MailJob(root, "echo $$ > \"$GS_OPENER_PID\"\nkill -" + QByteArray::number(signal) + " $PPID\nexec sleep 600");
    }
    const QByteArray source = ReadAll(photo);
    QVERIFY(!source.isEmpty());

    QProcess program;
    program.setProcessEnvironment(MailJobEnvironment(root, pidFile));
    program.setWorkingDirectory(root);
    // As started from a terminal, whatever this test inherited.
    program.setChildProcessModifier(DefaultSignalActions);
    program.start(m_program, {root + "/job.gls"});
    QVERIFY(program.waitForStarted());
    if (upload) {
        // Sent once part of the result has arrived under its temporary name.
        QTRY_VERIFY_WITH_TIMEOUT(Arriving(QDir(remote + "/up")) || program.state() == QProcess::NotRunning, 60000);
        QVERIFY2(program.state() != QProcess::NotRunning, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
        ::kill(pid_t(program.processId()), signal);
    }
    const bool ended = WaitAndEndOpener(program, pidFile);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(ended, qPrintable(errors));
    QVERIFY2(program.exitStatus() == QProcess::CrashExit && program.exitCode() == signal,
             qPrintable(QString("status %1 (%2)\n%3").arg(program.exitCode()).arg(program.exitStatus()).arg(errors)));
    QVERIFY2(errors.contains("Process interrupted by " + name + "."), qPrintable(errors));

    const QString log = QString::fromUtf8(ReadAll(RunLogFile()).mid(3));
    QVERIFY2(log.endsWith("\r\nProcess interrupted by " + name + ".\r\n\r\n----------\r\n\r\n"), qPrintable(log));
    // The delivery ended through its own failure or cancel path, which says where the results wait.
    QVERIFY2(log.contains(upload ? "Upload failed." : "Mail hand-off interrupted before the mail client confirmed it."),
             qPrintable(log));
    QVERIFY2(!log.contains("cancelled by the user"), qPrintable(log));
    const QRegularExpression keptIn(upload ? "The photos that were not uploaded are kept in ([^\r\n]+)"
                                           : "Your photos are kept in ([^\r\n]+)");
    const QRegularExpressionMatch kept = keptIn.match(log);
    QVERIFY2(kept.hasMatch(), qPrintable(log));
    const QString result = kept.captured(1) + (upload ? "/olympus-c3000.bmp" : "/olympus-c3000.jpg");
    const QImage image(result);
    QVERIFY2(!image.isNull(), qPrintable(result));
    QCOMPARE(qMax(image.width(), image.height()), upload ? 1600 : 200);
    QCOMPARE(ReadAll(photo), source);
    QVERIFY(!QFileInfo::exists(remote + "/up/olympus-c3000.bmp"));
}

void TestCommandLine::signalEndsRunThatCannotWindDown_data()
{
    QTest::addColumn<bool>("secondSignal");
    QTest::newRow("log written after the wait") << false;
    QTest::newRow("a second signal ends the wait") << true;
}

// A server that takes the connection and never answers holds the upload where nothing can
// break it off: after its wait for the run to wind down the program saves the run log as it
// stands, with the interrupted line and where the results wait, and ends by the signal. A
// second signal meanwhile ends that wait: the same log, at once.
void TestCommandLine::signalEndsRunThatCannotWindDown()
{
    QFETCH(bool, secondSignal);
    const QString root = m_dir.filePath(QString("stuck-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    SScriptOptions options;
    options.DeleteSource = true;
    options.Destination = 3;
    options.FtpPort = silent.serverPort();
    WriteFile(root + "/job.gls", ScriptText({photo}, root + "/output", options));

    QProcess program;
    program.setProcessEnvironment(MailJobEnvironment(root, QString()));
    program.setChildProcessModifier([] { ::signal(SIGTERM, SIG_DFL); });
    program.start(m_program, {root + "/job.gls"});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections() || program.state() == QProcess::NotRunning, 60000);
    QVERIFY(program.state() != QProcess::NotRunning);
    ::kill(pid_t(program.processId()), SIGTERM);
    if (secondSignal) {
        // Once the first is being handled: the trace says so.
        QByteArray trace;
        QTRY_VERIFY_WITH_TIMEOUT((trace += program.readAllStandardError()).contains("SIGTERM received"), 20000);
        ::kill(pid_t(program.processId()), SIGTERM);
    }
    const bool ended = WaitAndEndOpener(program, QString());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(ended, qPrintable(errors));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), int(SIGTERM));
    QCOMPARE(ReadAll(photo), ReadAll(TestSupport::dataFile("camera/olympus-c3000.jpg")));
    QCOMPARE(errors.contains("SIGTERM received again: the run ends now"), secondSignal);
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()).mid(3));
    const QRegularExpression told("Uploading to 127\\.0\\.0\\.1\\.\\.\\.\r\nProcess interrupted by SIGTERM\\.\r\n"
                                  "Your photos are kept in ([^\r\n]+)\r\n\r\n----------\r\n\r\n$");
    const QRegularExpressionMatch kept = told.match(log);
    QVERIFY2(kept.hasMatch(), qPrintable(log));
    QVERIFY(QFileInfo(kept.captured(1) + "/olympus-c3000.jpg").isFile());
    QVERIFY2(errors.contains("Your photos are kept in " + kept.captured(1)), qPrintable(errors));
}

// Ctrl+C twice during an upload to a real FTP server, 50 ms apart: the second signal no longer
// cuts the end short of saying where the results wait. The program ends by the signal, its
// log tells the interruption, and every run folder it leaves holding results is named there;
// the source is kept and nothing stands under the photo's name on the server.
void TestCommandLine::secondSignalDuringUploadNamesItsResults()
{
    QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
    const QString root = m_dir.filePath("second-signal");
    const QString remote = root + "/server";
    TestServers::CFtpServer server;
    const QString photo = SlowUploadJob(root, server);
    QVERIFY2(!photo.isEmpty(), qPrintable(server.Error));
    const QStringList earlier = RunFolders();

    QProcess program;
    program.setProcessEnvironment(MailJobEnvironment(root, QString()));
    program.setWorkingDirectory(root);
    program.setChildProcessModifier(DefaultSignalActions);
    program.start(m_program, {root + "/job.gls"});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Arriving(QDir(remote + "/up")) || program.state() == QProcess::NotRunning, 60000);
    QVERIFY2(program.state() != QProcess::NotRunning, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    ::kill(pid_t(program.processId()), SIGTERM);
    QTest::qSleep(50);
    ::kill(pid_t(program.processId()), SIGTERM);
    const bool ended = WaitAndEndOpener(program, QString());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(ended, qPrintable(errors));
    QVERIFY2(program.exitStatus() == QProcess::CrashExit && program.exitCode() == SIGTERM,
             qPrintable(QString("status %1 (%2)\n%3").arg(program.exitCode()).arg(program.exitStatus()).arg(errors)));

    const QString log = QString::fromUtf8(ReadAll(RunLogFile()).mid(3));
    QVERIFY2(log.contains("\r\nProcess interrupted by SIGTERM.\r\n"), qPrintable(log + errors));
    for (const QString& run : RunFolders()) {
        if (earlier.contains(run) || QDir(run).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            continue;
        QVERIFY2(log.contains(" kept in " + run + "\r\n"), qPrintable(run + " is not named in\n" + log));
        QVERIFY(QImage(run + "/olympus-c3000.bmp").width() == 1600);
    }
    QCOMPARE(ReadAll(photo), ReadAll(TestSupport::dataFile("camera/olympus-c3000.jpg")));
    QVERIFY(!QFileInfo::exists(remote + "/up/olympus-c3000.bmp"));
}

void TestCommandLine::closedPipeEndsNothing_data()
{
    QTest::addColumn<bool>("readFirst");   // the pipe is read for 10 bytes before it closes
    QTest::newRow("closed before the start") << false;
    QTest::newRow("closed after 10 bytes (| head -c 10)") << true;
}

// The program's output read through a pipe that closes early, as "glimmerset job.gls 2>&1 |
// head -c 10" reads it: the trace and the messages it still writes go nowhere, the photos are
// processed, the run log is written and the program ends with its own status, not by SIGPIPE.
void TestCommandLine::closedPipeEndsNothing()
{
    QFETCH(bool, readFirst);
    const QString root = m_dir.filePath(QString("closed-pipe-%1").arg(readFirst));
    const QString photo = root + "/photos/olympus-c3000.jpg";
    QDir().mkpath(root + "/photos");
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    WriteFile(root + "/job.gls", ScriptText({photo}, root + "/output"));

    int status = -1;
    if (readFirst) {
        QProcess shell;
        QProcessEnvironment env = MailJobEnvironment(root, QString());
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(root);
        shell.setChildProcessModifier(DefaultSignalActions);
        shell.start("/bin/sh", {"-c", "{ \"$0\" \"$1\" 2>&1; echo $? > \"$2\"; } | head -c 10 > /dev/null",
                                m_program, root + "/job.gls", root + "/status"});
        QVERIFY(shell.waitForFinished(120000));
        status = ReadAll(root + "/status").trimmed().toInt();
    } else {
        int fds[2] = {-1, -1};
        QVERIFY(::pipe2(fds, O_CLOEXEC) == 0);
        ::close(fds[0]);
        const int writeEnd = fds[1];
        QProcess program;
        program.setProcessEnvironment(MailJobEnvironment(root, QString()));
        program.setWorkingDirectory(root);
        program.setChildProcessModifier([writeEnd] {
            DefaultSignalActions();
            ::dup2(writeEnd, STDOUT_FILENO);
            ::dup2(writeEnd, STDERR_FILENO);
        });
        program.start(m_program, {root + "/job.gls"});
        ::close(writeEnd);
        QVERIFY(program.waitForFinished(120000));
        status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
    }
    QCOMPARE(status, 0);
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()).mid(3));
    QVERIFY2(log.contains(" - Processed " + photo + "\r\n"), qPrintable(log));
    QVERIFY2(log.contains("Process completed without errors."), qPrintable(log));
    QVERIFY(!QImage(root + "/output/olympus-c3000.jpg").isNull());
}

void TestCommandLine::storeBrokenOffUnderOwnNameIsTold()
{
    // An FTP server that renames nothing gets the photo under its own name, over an older
    // p1.jpg, and the connection is lost after 2,048 bytes of it: the terminal and the run log
    // say that p1.jpg on the server may be incomplete, and the run fails.
    QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
    TestServers::CFtpServer server;
    server.Permissions = "elradmwMT";   // everything but renaming
    server.CutStore = "p1.jpg:2048";
    const QString root = PrepareUploadOverOlder("store-cut", server);
    QVERIFY2(!root.isEmpty(), qPrintable(server.Error));

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 2, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    const QString told = "/up/p1.jpg on the server may be incomplete: the upload broke off while it was written over the older file of that name.";
    QVERIFY2(m_stderr.contains(told), qPrintable(m_stderr));
    QVERIFY2(m_stderr.contains("Upload failed."), qPrintable(m_stderr));
    QCOMPARE(QFileInfo(root + "/server/up/p1.jpg").size(), 2048);
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()));
    QVERIFY2(log.contains(told), qPrintable(log));
    QVERIFY(QFileInfo::exists(root + "/photos/p1.jpg"));
}

void TestCommandLine::signalAtAPointOfTheRun_data()
{
    QTest::addColumn<QString>("point");   // where the program waits for the signal
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("terminalGone");   // nothing reads the program's stderr any more
    for (const int signal : {int(SIGTERM), int(SIGINT), int(SIGHUP)}) {
        const QString name = SignalName(signal);
        QTest::newRow(qPrintable(name + " while the photos are processed")) << "run" << signal << false;
        QTest::newRow(qPrintable(name + " in the run's last statements")) << "run end" << signal << false;
        QTest::newRow(qPrintable(name + " while the script is loaded")) << "load" << signal << false;
        QTest::newRow(qPrintable(name + " during a Search walk")) << "search" << signal << false;
    }
    // The ssh session dropped, and with it what read the program's messages.
    QTest::newRow("SIGHUP with the terminal gone") << "run" << int(SIGHUP) << true;
}

// A signal at any moment of a script run ends the program by that signal, as a shell sees it
// (143, 130, 129). One that comes before the run log is saved ends the log: its last line
// says so, with no completion line; one that comes later is told on the terminal. A signal
// during a Search walk ends the walk, and nothing is processed.
void TestCommandLine::signalAtAPointOfTheRun()
{
    QFETCH(QString, point);
    QFETCH(int, signal);
    QFETCH(bool, terminalGone);
    const QString root = m_dir.filePath(QString("point-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    const QString name = SignalName(signal);
    QStringList photos;
    // Each of its own name, so that no result is written over another.
    for (const char* folder : {"a", "b", "c"}) {
        QVERIFY(QDir().mkpath(root + "/tree/" + folder));
        photos.append(root + "/tree/" + folder + "/" + folder + ".jpg");
        QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photos.last()));
    }
    QByteArray script = ScriptText(point == "search" ? QStringList() : photos, root + "/output");
    if (point == "search")
        script.replace("\t</Images>", "\t\t<Search Path=\"" + XmlEscape(root + "/tree/*.jpg").toUtf8() + "\" Subfolders=\"1\" />\n\t</Images>");
    WriteFile(root + "/job.gls", script);

    // The program's stderr goes to a pipe of this test's own, which it closes as a terminal
    // goes away.
    int fds[2] = {-1, -1};
    QVERIFY(::pipe2(fds, O_CLOEXEC) == 0);
    int readEnd = fds[0];
    const int writeEnd = fds[1];
    const auto closeRead = [&readEnd] {
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = -1;
    };
    const auto closeAtEnd = qScopeGuard(closeRead);
    QVERIFY(::fcntl(readEnd, F_SETFL, O_NONBLOCK) == 0);
    QByteArray said;
    const auto take = [&readEnd, &said] {
        char buffer[4096];
        ssize_t got = 0;
        while (readEnd >= 0 && (got = ::read(readEnd, buffer, sizeof buffer)) > 0)
            said.append(buffer, got);
        return said;
    };

    QProcess program;
    QProcessEnvironment env = MailJobEnvironment(root, QString());
    env.insert("GLIMMERSET_SIGNAL_AT", point);
    program.setProcessEnvironment(env);
    program.setChildProcessModifier([writeEnd] {
        DefaultSignalActions();
        ::dup2(writeEnd, STDERR_FILENO);
    });
    program.start(m_program, {root + "/job.gls"});
    ::close(writeEnd);
    QVERIFY(program.waitForStarted());
    const QByteArray waiting = "glimmerset: waiting for a signal at " + point.toUtf8();
    QTRY_VERIFY_WITH_TIMEOUT(take().contains(waiting) || program.state() == QProcess::NotRunning, 60000);
    QVERIFY2(said.contains(waiting), said.constData());
    if (terminalGone)
        closeRead();
    ::kill(pid_t(program.processId()), signal);
    // Read on meanwhile, so that the program never waits for room in the pipe.
    const auto ended = [&] {
        take();
        return program.state() == QProcess::NotRunning;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 60000);
    take();
    const QString errors = QString::fromUtf8(said);
    QVERIFY2(program.exitStatus() == QProcess::CrashExit && program.exitCode() == signal,
             qPrintable(QString("status %1 (%2)\n%3").arg(program.exitCode()).arg(program.exitStatus()).arg(errors)));

    const QString interrupted = "Process interrupted by " + name + ".";
    if (!terminalGone) {
        const QStringList told = TerminalLines(errors);
        QVERIFY2(!told.isEmpty() && told.last() == "glimmerset: " + interrupted, qPrintable(errors));
    }
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()).mid(3));
    QVERIFY2(log.startsWith("Process started at "), qPrintable(log));
    if (point == "run end") {
        // The run was over and its log saved.
        QVERIFY2(log.contains("\r\nProcess completed without errors.\r\n"), qPrintable(log));
        QVERIFY2(!log.contains("interrupted"), qPrintable(log));
        for (const QString& photo : photos)
            QVERIFY2(log.contains(" - Processed " + photo), qPrintable(log));
        return;
    }
    QVERIFY2(log.endsWith("\r\n" + interrupted + QString::fromLatin1("\r\n\r\n----------\r\n\r\n")), qPrintable(log));
    QCOMPARE(log.count("----------"), 1);
    QVERIFY2(!log.contains("Process completed"), qPrintable(log));
    if (point != "run") {
        // The run never started.
        QVERIFY(!QFileInfo::exists(root + "/output"));
        QVERIFY2(!log.contains(" - Processed"), qPrintable(log));
    }
}

void TestCommandLine::namesAreEscapedOnEveryLine_data()
{
    QTest::addColumn<QString>("name");     // of a photo the run processes
    QTest::addColumn<QString>("shown");    // how the run log and the terminal show it
    QTest::newRow("line break") << "bad\n - Processed FAKE-B.jpg" << "bad\\n - Processed FAKE-B.jpg";
    QTest::newRow("carriage return") << "bad\r - Processed FAKE-C.jpg" << "bad\\r - Processed FAKE-C.jpg";
    QTest::newRow("escape sequence") << "bad\x1B[2J.jpg" << "bad\\x1B[2J.jpg";
    QTest::newRow("right-to-left override") << QString::fromUtf8("photo\xE2\x80\xAEgpj.jpg") << "photo\\u202Egpj.jpg";
    QTest::newRow("right-to-left mark") << QString::fromUtf8("photo\xE2\x80\x8F.jpg") << "photo\\u200F.jpg";
    QTest::newRow("left-to-right isolate") << QString::fromUtf8("photo\xE2\x81\xA6.jpg") << "photo\\u2066.jpg";
}

// A photo's name with control characters or marks that turn the text's direction reaches the
// run log and the terminal (the trace too) escaped, the same way: no line of its own, no
// terminal command, no text shown the wrong way round. Its line in the log is its own.
void TestCommandLine::namesAreEscapedOnEveryLine()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString root = m_dir.filePath(QString("names-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(root + "/photos"));
    const QString photo = root + "/photos/" + name;
    QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), photo));
    // A second photo, which fails to load.
    WriteFile(root + "/photos/gone-" + name, "not a photo");
    // A script cannot name such files itself (XML holds no ESC): its Search entry finds them.
    QByteArray script = ScriptText({}, root + "/output");
    script.replace("\t</Images>", "\t\t<Search Path=\"" + XmlEscape(root + "/photos/*.jpg").toUtf8() + "\" />\n\t</Images>");
    WriteFile(root + "/job.gls", script);

    const int status = Run(root + "/job.gls", root);
    QVERIFY2(status == 0, qPrintable(QString("status %1\n%2").arg(status).arg(m_stderr)));
    const QString log = QString::fromUtf8(ReadAll(RunLogFile()).mid(3));
    const QString folder = root + "/photos/";
    QVERIFY2(log.contains("\r\n - Processed " + folder + shown + "\r\n"), qPrintable(log));
    QVERIFY2(log.contains("\r\n - Failed to load " + folder + "gone-" + shown), qPrintable(log));
    for (const QString& text : {log, m_stderr}) {
        for (const QString& line : text.split('\n')) {
            QVERIFY2(!line.startsWith(" - Processed FAKE"), qPrintable(text));
            const QString shownLine = QString(line).remove(QRegularExpression("\r$"));
            for (const QChar c : shownLine) {
                QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format,
                         qPrintable(QString("U+%1 in: %2").arg(c.unicode(), 4, 16, QChar('0')).arg(line)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_commandline.moc"

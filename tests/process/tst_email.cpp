// The composed message, checked with Python's MIME parser, and the mail hand-off with its
// questions (answered here without a window), run against a stand-in xdg-email that records
// what it was given. The boxes that ask them are tested in batchui.
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/TempFolder.h"
#include "process/Email.h"
#include "process/EmailHandOff.h"
#include "process/Upload.h"
#include "process/servers/TestServers.h"
#include "support/MadePhotos.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

const QByteArray Header =
    "Content-Type: multipart/alternative; boundary=\"HollowbrookMailerBoundary\"\r\n"
    "To: \r\n"
    "Subject: Glimmerset\r\n"
    "Mime-Version: 1.0 \r\n"
    "\r\n"
    "--HollowbrookMailerBoundary\r\n"
    "Content-Transfer-Encoding: quoted-printable\r\n"
    "Content-Type: text/plain;\r\n"
    "        charset=iso-8859-1\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "--HollowbrookMailerBoundary\r\n"
    "Content-Type: multipart/mixed;\r\n"
    "        boundary=\"HollowbrookMailerBoundaryAttachments\"\r\n"
    "\r\n";

const QByteArray Closing = "--HollowbrookMailerBoundaryAttachments--\r\n--HollowbrookMailerBoundary--\r\n";


}

class TestEmail : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_bin;      // holds the stand-in xdg-email
    QTemporaryDir m_emptyBin; // no mail program at all
    QString m_argsFile;
    QByteArray m_path;

    QString tempFolder() const { return Platform::GlimmersetTempFolder(); }

    QString photo(const QString& name, const QByteArray& bytes)
    {
        const QString path = tempFolder() + QLatin1Char('/') + name;
        QDir().mkpath(tempFolder());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    static QByteArray pngBytes()
    {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 30));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static QByteArray jpegBytes() { return TestSupport::madeJpeg(1200, 800); }

    QStringList composedFiles() const
    {
        return QDir(tempFolder()).entryList({QStringLiteral("ComposedEmail-*.eml")}, QDir::Files);
    }

    // The live processes this test started (a zombie has ended and is left out).
    static QList<qint64> childProcesses()
    {
        QList<qint64> children;
        const qint64 self = qint64(::getpid());
        for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const qint64 pid = name.toLongLong(&number);
            if (!number)
                continue;
            // "pid (name) state ppid ...": the name may hold spaces, the fields after it do not.
            const QByteArray stat = readAll(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(0) != "Z" && fields.at(1).toLongLong() == self)
                children.append(pid);
        }
        return children;
    }

    QJsonObject parse(const QString& eml)
    {
        QByteArray out;
        const bool ok = TestServers::runTool(TestServers::systemPython(), {TestServers::serverScript(QStringLiteral("check_eml.py")), eml}, &out);
        if (!ok)
            qWarning("%s", out.constData());
        return QJsonDocument::fromJson(out).object();
    }

private slots:
    void initTestCase()
    {
        m_path = qgetenv("PATH");
        m_argsFile = m_bin.path() + QStringLiteral("/args.txt");
        QFile script(m_bin.path() + QStringLiteral("/xdg-email"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$GS_MAIL_ARGS.part\"\n/bin/mv \"$GS_MAIL_ARGS.part\" \"$GS_MAIL_ARGS\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("GS_MAIL_ARGS", QFile::encodeName(m_argsFile));
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    void init()
    {
        RemoveFolder(tempFolder());
        QFile::remove(m_argsFile);
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }

    // Headers, both boundaries and every attachment, read back by a real MIME parser.
    void messageParses()
    {
        if (TestServers::systemPython().isEmpty())
            QSKIP("python3 is not installed");
        const QByteArray jpeg = jpegBytes();
        const QByteArray png = pngBytes();
        const QByteArray empty;
        const QStringList files{photo(QStringLiteral("a.jpg"), jpeg), photo(QStringLiteral("b.png"), png),
                                photo(QStringLiteral("Q\"uote \u00fc.JPG"), png), photo(QStringLiteral("\u20acuro.tif"), jpeg.left(1000)),
                                photo(QStringLiteral("empty.jpg"), empty)};
        CEmail mail;
        mail.Subject = QStringLiteral("Glimmerset");
        mail.Attachments = files;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(mail.Compose());
        const qint64 after = QDateTime::currentSecsSinceEpoch();

        const QString name = QFileInfo(mail.ComposedFile).fileName();
        QCOMPARE(QFileInfo(mail.ComposedFile).absolutePath(), tempFolder());
        QVERIFY2(name.startsWith(QStringLiteral("ComposedEmail-")) && name.endsWith(QStringLiteral(".eml")), qPrintable(name));
        const qint64 seconds = name.mid(14, name.size() - 18).toLongLong();
        QVERIFY(seconds >= before && seconds <= after);

        const QByteArray raw = readAll(mail.ComposedFile);
        QVERIFY(raw.startsWith(Header));
        QVERIFY(raw.endsWith(Closing));
        // CR LF everywhere, and no line beyond MIME's 76 characters.
        QCOMPARE(raw.count('\n'), raw.count("\r\n"));
        for (const QByteArray& line : raw.split('\n'))
            QVERIFY2(line.size() <= 77, line.left(80).constData());
        QVERIFY(raw.contains("Content-Type: image/JPG;\r\n        name=\"Q\\\"uote \xfc.JPG\"\r\n"));

        const QJsonObject parsed = parse(mail.ComposedFile);
        QCOMPARE(parsed.value(QStringLiteral("to")).toString(), QString());
        QCOMPARE(parsed.value(QStringLiteral("subject")).toString(), QStringLiteral("Glimmerset"));
        QCOMPARE(parsed.value(QStringLiteral("type")).toString(), QStringLiteral("multipart/alternative"));
        QCOMPARE(parsed.value(QStringLiteral("boundary")).toString(), QStringLiteral("HollowbrookMailerBoundary"));
        QCOMPARE(parsed.value(QStringLiteral("defects")).toArray().size(), 0);
        const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("text/plain"));
        QCOMPARE(parts.at(1).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("multipart/mixed"));
        QCOMPARE(parts.at(1).toObject().value(QStringLiteral("boundary")).toString(), QStringLiteral("HollowbrookMailerBoundaryAttachments"));

        const QJsonArray attachments = parsed.value(QStringLiteral("attachments")).toArray();
        const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.png"), QStringLiteral("Q\"uote \u00fc.JPG"), QStringLiteral("?uro.tif"), QStringLiteral("empty.jpg")};
        const QStringList types{QStringLiteral("image/jpg"), QStringLiteral("image/png"), QStringLiteral("image/jpg"), QStringLiteral("image/tif"), QStringLiteral("image/jpg")};
        const QList<QByteArray> contents{jpeg, png, png, jpeg.left(1000), empty};
        QCOMPARE(attachments.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QJsonObject a = attachments.at(i).toObject();
            QCOMPARE(a.value(QStringLiteral("name")).toString(), names.at(i));
            QCOMPARE(a.value(QStringLiteral("type")).toString(), types.at(i));
            QCOMPARE(a.value(QStringLiteral("disposition")).toString(), QStringLiteral("attachment;"));
            QCOMPARE(a.value(QStringLiteral("sha256")).toString(), sha256(contents.at(i)));
        }
    }

    void noAttachments()
    {
        CEmail mail;
        mail.Subject = QStringLiteral("Glimmerset");
        QVERIFY(mail.Compose());
        QCOMPARE(readAll(mail.ComposedFile), Header + Closing);
    }

    // A line break in a file name cannot add headers of its own.
    void nameCannotAddHeaders()
    {
        const QString file = photo(QStringLiteral("x\r\nBcc: a@b.c\r\n.jpg"), QByteArray("abc"));
        CEmail mail;
        mail.Attachments = {file};
        QVERIFY(mail.Compose());
        const QByteArray raw = readAll(mail.ComposedFile);
        QVERIFY(!raw.contains("\r\nBcc:"));
        QVERIFY(raw.contains("name=\"x??Bcc: a@b.c??.jpg\"\r\n"));
    }

    // A photo that cannot be read leaves no message at all.
    void unreadableAttachment()
    {
        CEmail mail;
        mail.Attachments = {photo(QStringLiteral("a.jpg"), "abc"), tempFolder() + QStringLiteral("/missing.jpg")};
        QCOMPARE(mail.Send(), EDeliveryOutcome::Refused);
        QVERIFY(composedFiles().isEmpty());
        QVERIFY(QDir(tempFolder()).entryList({QStringLiteral("*.eml*"), QStringLiteral("*ComposedEmail*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // What was seen of the opener decides. xdg-email's 0 only is a hand-off; the desktop's
    // opener (xdg-open, used when there is no xdg-email) only says that it opened the message
    // with something; an opener still running when the wait ends has told nothing, whatever
    // it says later, and is left to run; a cancelled wait ends at once. Called on a thread of
    // its own, as the run calls it. The opener's output goes nowhere near the program's.
    void openerStatus_data()
    {
        QTest::addColumn<QByteArray>("xdgEmail");   // its script, empty for none installed
        QTest::addColumn<QByteArray>("xdgOpen");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("cancel");           // cancelled once the opener runs
        QTest::addColumn<int>("outcome");
        const QByteArray ends = "/bin/sleep 2; : > \"$GS_MAIL_DONE\"";
        QTest::newRow("taken") << QByteArray("exit 0") << QByteArray() << 5000 << false << int(EDeliveryOutcome::Confirmed);
        QTest::newRow("no mail program") << QByteArray("exit 3") << QByteArray() << 5000 << false << int(EDeliveryOutcome::Refused);
        QTest::newRow("mail program failed") << QByteArray("exit 4") << QByteArray() << 5000 << false << int(EDeliveryOutcome::Refused);
        QTest::newRow("mail client still open") << ends << QByteArray() << 300 << false << int(EDeliveryOutcome::StillRunning);
        QTest::newRow("fails after the wait") << QByteArray("/bin/sleep 1; exit 3") << QByteArray() << 300 << false
                                              << int(EDeliveryOutcome::StillRunning);
        QTest::newRow("cancelled") << ends << QByteArray() << 20000 << true << int(EDeliveryOutcome::Cancelled);
        QTest::newRow("fallback opener fails") << QByteArray() << QByteArray("exit 3") << 5000 << false << int(EDeliveryOutcome::Refused);
        QTest::newRow("fallback opener opened it") << QByteArray() << QByteArray("exit 0") << 5000 << false
                                                   << int(EDeliveryOutcome::Unconfirmed);
        QTest::newRow("fallback opener still open") << QByteArray() << ends << 300 << false << int(EDeliveryOutcome::StillRunning);
        QTest::newRow("no opener at all") << QByteArray() << QByteArray() << 5000 << false << int(EDeliveryOutcome::NotStarted);
    }

    void openerStatus()
    {
        QFETCH(QByteArray, xdgEmail);
        QFETCH(QByteArray, xdgOpen);
        QFETCH(int, waitMs);
        QFETCH(bool, cancel);
        QFETCH(int, outcome);
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        for (const auto& [name, script] : {std::pair{QStringLiteral("xdg-email"), xdgEmail}, std::pair{QStringLiteral("xdg-open"), xdgOpen}}) {
            if (script.isEmpty())
                continue;
            QFile opener(bin.filePath(name));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            // Each records its arguments and where its output goes, then does as the row says.
            opener.write("#!/bin/sh\nout=$(/bin/readlink /proc/$$/fd/1 /proc/$$/fd/2)\n"
                         "{ echo \"$0\"; for a in \"$@\"; do echo \"$a\"; done; echo \"$out\"; } > \"$GS_MAIL_SEEN.part\"\n"
                         "/bin/mv \"$GS_MAIL_SEEN.part\" \"$GS_MAIL_SEEN\"\n"
                         + script + "\n");
            opener.close();
            QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        const QString done = bin.filePath(QStringLiteral("done"));
        qputenv("GS_MAIL_DONE", QFile::encodeName(done));
        qputenv("GS_MAIL_SEEN", QFile::encodeName(seen));
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QString attachment = photo(QStringLiteral("o.jpg"), "jpeg bytes");
        const QString message = photo(QStringLiteral("ComposedEmail-1.eml"), "message");

        std::atomic<bool> stop{false};
        EDeliveryOutcome result = EDeliveryOutcome::Confirmed;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            result = HandOffMail(QStringLiteral("Glimmerset"), message, {attachment}, std::chrono::milliseconds(waitMs), &stop);
        }));
        thread->start();
        if (cancel) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(seen), 10000);
            stop = true;
        }
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 30000);
        QCOMPARE(int(result), outcome);
        if (xdgEmail.isEmpty() && xdgOpen.isEmpty())
            return;
        // An opener left running after the wait may not have written its record yet.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(seen), 10000);
        const QStringList lines = QString::fromUtf8(readAll(seen)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList arguments = xdgEmail.isEmpty() ? QStringList{message}
                                                         : QStringList{"--subject", "Glimmerset", "--attach", attachment};
        QCOMPARE(lines.mid(1, arguments.size()), arguments);
        QVERIFY2(lines.first().endsWith(xdgEmail.isEmpty() ? "/xdg-open" : "/xdg-email"), qPrintable(lines.first()));
        // A caller reading the program's output through a pipe never waits for the mail client.
        QCOMPARE(lines.mid(1 + arguments.size()), (QStringList{"/dev/null", "/dev/null"}));
        // The mail client's opener was not ended with the wait.
        if (xdgEmail.contains("GS_MAIL_DONE") || xdgOpen.contains("GS_MAIL_DONE"))
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), 20000);
    }

    // A hand-off the user stopped before its opener started (while the message was composed)
    // starts no mail client: nothing runs that the user has just aborted.
    void cancelledBeforeTheOpenerStarts()
    {
        QTemporaryDir bin;
        for (const QString& name : {QStringLiteral("xdg-email"), QStringLiteral("xdg-open")}) {
            QFile opener(bin.filePath(name));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            opener.write("#!/bin/sh\nexec /bin/sleep 30\n");
            opener.close();
            QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QString attachment = photo(QStringLiteral("o.jpg"), "jpeg bytes");
        const QString message = photo(QStringLiteral("ComposedEmail-1.eml"), "message");
        const std::atomic<bool> stop{true};
        EDeliveryOutcome result = EDeliveryOutcome::Confirmed;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            result = HandOffMail(QStringLiteral("Glimmerset"), message, {attachment}, std::chrono::seconds(5), &stop);
        }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 30000);
        QCOMPARE(int(result), int(EDeliveryOutcome::Cancelled));
        // An opener that was started would still sleep now: none is a child of this test.
        const QList<qint64> started = childProcesses();
        for (const qint64 pid : started)
            ::kill(pid_t(pid), SIGTERM);
        QCOMPARE(started, QList<qint64>());
    }

    void sendEmail_data()
    {
        QTest::addColumn<bool>("mailProgram");
        QTest::addColumn<bool>("keepOnDisk");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("questions");     // the hand-off's questions are registered
        QTest::addColumn<bool>("answer");        // Yes to "Delete temporary files now?"
        QTest::addColumn<QString>("asked");      // "delete", "failed" or nothing
        QTest::addColumn<bool>("messageStays");
        QTest::addColumn<bool>("photosStay");
        QTest::newRow("yes deletes") << true << false << false << true << true << "delete" << false << false;
        QTest::newRow("no keeps") << true << false << false << true << false << "delete" << true << true;
        QTest::newRow("yes, kept on disk") << true << true << false << true << true << "delete" << false << true;
        QTest::newRow("no mail client") << false << false << false << true << true << "failed" << true << true;
        QTest::newRow("silent run asks nothing") << true << false << true << true << true << "" << true << true;
        QTest::newRow("nobody to ask: everything stays") << true << false << false << false << true << "" << true << true;
    }

    void sendEmail()
    {
        QFETCH(bool, mailProgram);
        QFETCH(bool, keepOnDisk);
        QFETCH(bool, silent);
        QFETCH(bool, questions);
        QFETCH(bool, answer);
        QFETCH(QString, asked);
        QFETCH(bool, messageStays);
        QFETCH(bool, photosStay);
        if (!mailProgram)
            qputenv("PATH", QFile::encodeName(m_emptyBin.path()));

        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.Destination = 2;
        p->Output.SaveOnDiskMail = keepOnDisk;
        p->Output.HideProcessing = false;
        p->Silent = silent;
        CUpload up(p);
        QCOMPARE(up.KeepFiles, keepOnDisk);
        QStringList questionsAsked;
        QStringList texts;
        if (questions) {
            up.AskDeleteTemporaries = [&](const QString& text) {
                questionsAsked << QStringLiteral("delete");
                texts << text;
                return answer;
            };
            up.TellHandOffFailed = [&](const QString& text) {
                questionsAsked << QStringLiteral("failed");
                texts << text;
            };
        }

        const QStringList files{photo(QStringLiteral("a b.jpg"), "jpeg bytes"), tempFolder() + QStringLiteral("/gone.jpg"),
                                photo(QStringLiteral("c.png"), pngBytes())};
        up.SendEmail(files);
        p->Silent = false;

        QCOMPARE(questionsAsked, asked.isEmpty() ? QStringList() : QStringList{asked});
        if (asked == QStringLiteral("delete"))
            QVERIFY(texts.first().endsWith(QStringLiteral("Delete temporary files now?")));
        if (asked == QStringLiteral("failed")) {
            QVERIFY(texts.first().startsWith(QStringLiteral("Could not open default mail client.")));
            QVERIFY(texts.first().contains(QDir::toNativeSeparators(tempFolder())));
        }
        // The output file that vanished is left out.
        QCOMPARE(up.Files, (QStringList{files.at(0), files.at(2)}));
        QCOMPARE(composedFiles().size(), messageStays ? 1 : 0);
        QCOMPARE(QFileInfo::exists(files.at(0)), photosStay);
        QCOMPARE(QFileInfo::exists(files.at(2)), photosStay);

        if (mailProgram) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_argsFile), 10000);
            const QStringList args = QString::fromUtf8(readAll(m_argsFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(args, (QStringList{QStringLiteral("--subject"), QStringLiteral("Glimmerset"), QStringLiteral("--attach"), files.at(0),
                                        QStringLiteral("--attach"), files.at(2)}));
        }
    }
};

QTEST_MAIN(TestEmail)
#include "tst_email.moc"

// What becomes of a mail hand-off whose mail client had not answered when the wait ended, once
// that opener ends: before or after the user's answer, with 0, a failure or the desktop
// opener's 0, or after the program has closed; and what the person is told of it. The whole run, with its boxes and a stand-in
// xdg-email, is tested in batchui.
#include "process/MailClientWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString ReadText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}

class TestMailClientWatch : public QObject
{
    Q_OBJECT

private slots:
    void end_data();
    void end();

private:
    QTemporaryDir m_dir;
};

void TestMailClientWatch::end_data()
{
    QTest::addColumn<bool>("endsFirst");   // the opener ended while the user was asked
    QTest::addColumn<bool>("closes");      // the program closes after the answer, before the end
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("yes");         // delete once the opener has done what its question says
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("line");     // what the log says of it; empty: nothing
    QTest::addColumn<QString>("told");     // the box that tells it: "failure", "kept" or none
    QTest::addColumn<bool>("desktop");     // the opener is the desktop's (xdg-open)
    const int confirmed = int(EDeliveryOutcome::Confirmed);
    const int refused = int(EDeliveryOutcome::Refused);
    const QString gone = "The mail client confirmed the message: the temporary files were deleted.";
    const QString kept = "The mail client confirmed the message.";
    const QString failed = "The mail client ended with an error: the message may not have been sent.";
    QTest::newRow("0 while asked, Yes") << true << false << confirmed << true << true << gone << "" << false;
    QTest::newRow("0 while asked, No") << true << false << confirmed << false << false << kept << "" << false;
    QTest::newRow("failure while asked, Yes") << true << false << refused << true << false << failed << "failure" << false;
    QTest::newRow("Yes, then 0") << false << false << confirmed << true << true << gone << "" << false;
    QTest::newRow("No, then 0") << false << false << confirmed << false << false << kept << "" << false;
    QTest::newRow("Yes, then failure") << false << false << refused << true << false << failed << "failure" << false;
    const QString notDone = "The mail client had not confirmed the message: the temporary files were not deleted.";
    QTest::newRow("Yes, then an end without a confirmation") << false << false << int(EDeliveryOutcome::Unconfirmed) << true << false
                                                       << notDone << "kept" << false;
    QTest::newRow("No, then an end without a confirmation") << false << false << int(EDeliveryOutcome::Unconfirmed) << false << false
                                                      << QString() << "" << false;
    QTest::newRow("Yes, the program closes, then 0") << false << true << confirmed << true << false << notDone << "kept" << false;
    // Nothing was promised: the close says nothing (here the opener's later 0 is noted as usual).
    QTest::newRow("No, the program closes, then 0") << false << true << confirmed << false << false << kept << "" << false;
    // The desktop's opener: Yes deleted once it has ended with 0, as its question promised.
    const int opened = int(EDeliveryOutcome::Unconfirmed);
    const QString openerGone = "The desktop's opener has ended: the temporary files were deleted.";
    const QString openerFailed = "The desktop's opener ended with an error: the message may not have been opened.";
    const QString openerRuns = "The desktop's opener had not ended: the temporary files were not deleted.";
    QTest::newRow("opener: Yes, then 0") << false << false << opened << true << true << openerGone << "" << true;
    QTest::newRow("opener: 0 while asked, Yes") << true << false << opened << true << true << openerGone << "" << true;
    QTest::newRow("opener: No, then 0") << false << false << opened << false << false << QString() << "" << true;
    QTest::newRow("opener: Yes, then failure") << false << false << refused << true << false << openerFailed << "failure" << true;
    QTest::newRow("opener: Yes, the program closes, then 0") << false << true << opened << true << false << openerRuns << "kept" << true;

}

void TestMailClientWatch::end()
{
    QFETCH(bool, endsFirst);
    QFETCH(bool, closes);
    QFETCH(int, status);
    QFETCH(bool, yes);
    QFETCH(bool, deleted);
    QFETCH(QString, line);
    QFETCH(QString, told);
    QFETCH(bool, desktop);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    const QString folder = m_dir.filePath("run-" + tag);
    const QString log = m_dir.filePath("log-" + tag + ".log");
    QVERIFY(QDir().mkpath(folder));
    const QString message = folder + "/ComposedEmail-1.eml";
    const QString photo = folder + "/a.jpg";
    QVERIFY(WriteFile(message, "message"));
    QVERIFY(WriteFile(photo, "photo"));

    CMailClientWatch watch;
    watch.Message = message;
    watch.Photos = {photo};
    watch.PhotoFolder = folder;
    watch.RunFolder = folder;
    watch.DesktopOpener = desktop;
    QStringList texts;   // each told text, after the box's kind
    CMailClientWatch::STells tells;
    tells.Failure = [&texts](const QString& text) { texts << "failure: " + text; };
    tells.FilesKept = [&texts](const QString& text) { texts << "kept: " + text; };
    QString answerLines;
    if (endsFirst) {
        watch.Ended(EDeliveryOutcome(status));
        // Nothing happens before the user has answered.
        QVERIFY(QFileInfo::exists(message));
        QVERIFY(texts.isEmpty());
        answerLines = watch.Answer(yes, {log}, tells);
        // The run's own log takes the lines: no entry of their own.
        QVERIFY(!QFileInfo::exists(log));
    } else {
        answerLines = watch.Answer(yes, {log}, tells);
        QCOMPARE(answerLines, QString());
        QVERIFY(QFileInfo::exists(message));
        if (closes) {
            // The application's event loop ends, as when its last window closes.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        watch.Ended(EDeliveryOutcome(status));
        // Only the first end counts.
        watch.Ended(EDeliveryOutcome::Refused);
    }

    const QString logged = endsFirst ? answerLines : ReadText(log);
    if (line.isEmpty()) {
        QCOMPARE(logged, QString());
    } else {
        QVERIFY2(logged.contains(line), qPrintable(logged));
        if (!endsFirst) {
            const QString heading = closes && yes ? "The program closed at " : "The mail client ended at ";
            QVERIFY2(logged.startsWith(QString::fromUtf8("\xEF\xBB\xBF") + heading), qPrintable(logged));
            // One entry: a later end of the opener adds nothing.
            QCOMPARE(logged.count("----------"), 1);
            QVERIFY2(logged.endsWith("\r\n\r\n----------\r\n\r\n"), qPrintable(logged));
        }
    }
    QCOMPARE(QFileInfo::exists(message), !deleted);
    QCOMPARE(QFileInfo::exists(photo), !deleted);
    QCOMPARE(QFileInfo::exists(folder), !deleted);
    QCOMPARE(watch.FilesDeleted(), deleted);
    QCOMPARE(texts.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        QVERIFY2(texts.first().startsWith(told + ": " + line), qPrintable(texts.first()));
        QVERIFY2(texts.first().contains("Your photos are kept in " + folder), qPrintable(texts.first()));
        QVERIFY2(texts.first().contains("The composed message is " + message), qPrintable(texts.first()));
    }
    // Where the files wait is told once: in the run's own log after an answer that came last
    // (see MailHandOffLines), in the entry of its own otherwise.
    const bool located = !endsFirst && (line.contains("ended with an error") || line.contains("not deleted"));
    QCOMPARE(logged.count("Your photos are kept in " + folder), located ? 1 : 0);
    QCOMPARE(logged.count("The composed message is " + message), located ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestMailClientWatch)
#include "tst_mailclientwatch.moc"

// What the run's log tells of a mail hand-off once its questions are answered: the outcome, what
// became of the temporary files and where they wait, each once and in that order.
#include "process/MailHandOffLines.h"

#include <QtTest>

Q_DECLARE_METATYPE(EDeliveryOutcome)

class TestMailHandOffLines : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void TestMailHandOffLines::lines_data()
{
    QTest::addColumn<EDeliveryOutcome>("outcome");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("keptOnDisk");
    QTest::addColumn<bool>("photos");
    QTest::addColumn<QStringList>("lines");
    const QString kept = "Your photos are kept in /tmp/run";
    const QString message = "The composed message is /tmp/run/ComposedEmail-1.eml";
    const QString failed = "Could not open default mail client.";
    const QString opened = "The message was opened with the desktop's opener, which does not confirm that a mail client took it.";
    const QString holds = "The message is with the mail client.";
    const QString sources = "The source photos were kept because the hand-off could not be confirmed.";
    const QString error = "The mail client ended with an error: the message may not have been sent.";
    const QString confirmed = "The mail client confirmed the message.";
    using O = EDeliveryOutcome;
    QTest::newRow("confirmed, deleted") << O::Confirmed << QString() << true << false << true
                                        << QStringList{"The mail client confirmed the message: the temporary files were deleted."};
    QTest::newRow("confirmed, temporary photos stay") << O::Confirmed << QString() << false << false << true
                                                      << QStringList{confirmed, kept};
    QTest::newRow("confirmed, results kept on disk") << O::Confirmed << QString() << false << true << true
                                                     << QStringList{confirmed};
    QTest::newRow("refused") << O::Refused << QString() << false << false << true << QStringList{failed, kept};
    QTest::newRow("not started, no photo") << O::NotStarted << QString() << false << false << false << QStringList{failed};
    QTest::newRow("opened, deleted") << O::Unconfirmed << opened << true << false << true
                                     << QStringList{opened, "The temporary files were deleted."};
    QTest::newRow("opened, files stay") << O::Unconfirmed << opened << false << true << true
                                        << QStringList{opened, kept, message};
    QTest::newRow("still running") << O::StillRunning << holds + "\r\n" + sources << false << false << true
                                   << QStringList{holds, sources, kept, message};
    QTest::newRow("still running, failed while asked") << O::StillRunning << holds + "\r\n" + sources + "\r\n" + error
                                                       << false << false << true
                                                       << QStringList{holds, sources, error, kept, message};
    QTest::newRow("still running, confirmed while asked, deleted")
        << O::StillRunning << holds + "\r\nThe mail client confirmed the message: the temporary files were deleted." << true
        << false << true
        << QStringList{holds, "The mail client confirmed the message: the temporary files were deleted."};
    QTest::newRow("cancelled, no photo") << O::Cancelled << "Mail hand-off cancelled by the user." << false << false
                                         << false << QStringList{"Mail hand-off cancelled by the user.", message};
}

void TestMailHandOffLines::lines()
{
    QFETCH(EDeliveryOutcome, outcome);
    QFETCH(QString, note);
    QFETCH(bool, deleted);
    QFETCH(bool, keptOnDisk);
    QFETCH(bool, photos);
    QFETCH(QStringList, lines);
    SMailHandOffEnd end;
    end.Outcome = outcome;
    end.Note = note;
    end.FilesDeleted = deleted;
    end.KeptOnDisk = keptOnDisk;
    end.HasPhotos = photos;
    end.PhotoFolder = "/tmp/run";
    end.Message = "/tmp/run/ComposedEmail-1.eml";
    QCOMPARE(MailHandOffLines::ForRunLog(end), lines);
}

QTEST_GUILESS_MAIN(TestMailHandOffLines)
#include "tst_mailhandofflines.moc"

// Where a file is sent and how it is renamed into place on the server.
#include "process/RemoteRename.h"

#include <QCoreApplication>
#include <QtTest>

class TestRemoteRename : public QObject
{
    Q_OBJECT

private slots:
    void plan_data()
    {
        const QByteArray temp = ".glimmerset-" + QByteArray::number(QCoreApplication::applicationPid()) + "-7.part";
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("sentTo");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::newRow("FTP, in the folder") << false << "/up/" << "a b.jpg" << QString::fromLatin1(temp)
                                            << QList<QByteArray>{"RNFR " + temp, "RNTO a b.jpg"};
        QTest::newRow("FTP, below the folder") << false << "/up/" << "Sub/\u00fc.jpg" << "Sub/" + QString::fromLatin1(temp)
                                               << QList<QByteArray>{"RNFR " + temp, "RNTO \xc3\xbc.jpg"};
        QTest::newRow("SFTP, quotes and backslashes") << true << "/srv/up load/" << "x/say \"hi\"\\.jpg"
                                                      << "x/" + QString::fromLatin1(temp)
                                                      << QList<QByteArray>{"*rm \"/srv/up load/x/say \\\"hi\\\"\\\\.jpg\"",
                                                                           "rename \"/srv/up load/x/" + temp + "\" \"/srv/up load/x/say \\\"hi\\\"\\\\.jpg\""};
        QTest::newRow("SFTP, home folder") << true << "/~/up/" << "a.jpg" << QString::fromLatin1(temp)
                                           << QList<QByteArray>{"*rm \"up/a.jpg\"", "rename \"up/" + temp + "\" \"up/a.jpg\""};
        QTest::newRow("SFTP, folder without slashes") << true << "up" << "a.jpg" << QString::fromLatin1(temp)
                                                      << QList<QByteArray>{"*rm \"/up/a.jpg\"", "rename \"/up/" + temp + "\" \"/up/a.jpg\""};
    }

    void plan()
    {
        QFETCH(bool, sftp);
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QFETCH(QString, sentTo);
        QFETCH(QList<QByteArray>, commands);
        const SRemoteRename plan = RemoteRename::Plan(sftp, folder, relative, 7);
        QCOMPARE(plan.TemporaryRelative, sentTo);
        QCOMPARE(plan.Commands, commands);
    }
};

QTEST_GUILESS_MAIN(TestRemoteRename)
#include "tst_remoterename.moc"

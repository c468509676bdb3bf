// Where a file is sent and how it is renamed into place on the server.
#include "process/RemoteRename.h"

#include <QCoreApplication>
#include <QtTest>

class TestRemoteRename : public QObject
{
    Q_OBJECT

private slots:
    // Commands: after the transfer; retry: FTP's second try, the older file moved aside first;
    // restore: the older file back and the temporary one removed after a refused rename; the
    // older file's place while aside, as a user who must find it is told.
    void plan_data()
    {
        const QByteArray stem = ".glimmerset-" + QByteArray::number(QCoreApplication::applicationPid()) + "-7";
        const QByteArray temp = stem + ".part";
        const QByteArray old = stem + ".old";
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("sentTo");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::addColumn<QList<QByteArray>>("retry");
        QTest::addColumn<QList<QByteArray>>("restore");
        QTest::addColumn<QString>("asidePath");   // the older file's place as the user is told it
        QTest::newRow("FTP, in the folder")
            << false << "/up/" << "a b.jpg" << QString::fromLatin1(temp)
            << QList<QByteArray>{"RNFR " + temp, "RNTO a b.jpg"}
            << QList<QByteArray>{"RNFR a b.jpg", "RNTO " + old, "RNFR " + temp, "RNTO a b.jpg", "*DELE " + old}
            << QList<QByteArray>{"*RNFR " + old, "*RNTO a b.jpg", "*DELE " + temp}
            << "/up/" + QString::fromLatin1(old);
        QTest::newRow("FTP, below the folder")
            << false << "/up/" << "Sub/\u00fc.jpg" << "Sub/" + QString::fromLatin1(temp)
            << QList<QByteArray>{"RNFR " + temp, "RNTO \xc3\xbc.jpg"}
            << QList<QByteArray>{"RNFR \xc3\xbc.jpg", "RNTO " + old, "RNFR " + temp, "RNTO \xc3\xbc.jpg", "*DELE " + old}
            << QList<QByteArray>{"*RNFR " + old, "*RNTO \xc3\xbc.jpg", "*DELE " + temp}
            << "/up/Sub/" + QString::fromLatin1(old);
        const QByteArray quotedName = "\"/srv/up load/x/say \\\"hi\\\"\\\\.jpg\"";
        QTest::newRow("SFTP, quotes and backslashes")
            << true << "/srv/up load/" << "x/say \"hi\"\\.jpg" << "x/" + QString::fromLatin1(temp)
            << QList<QByteArray>{"*rename " + quotedName + " \"/srv/up load/x/" + old + "\"",
                                 "rename \"/srv/up load/x/" + temp + "\" " + quotedName, "*rm \"/srv/up load/x/" + old + "\""}
            << QList<QByteArray>{}
            << QList<QByteArray>{"*rename \"/srv/up load/x/" + old + "\" " + quotedName, "*rm \"/srv/up load/x/" + temp + "\""}
            << "/srv/up load/x/" + QString::fromLatin1(old);
        QTest::newRow("SFTP, home folder")
            << true << "/~/up/" << "a.jpg" << QString::fromLatin1(temp)
            << QList<QByteArray>{"*rename \"up/a.jpg\" \"up/" + old + "\"", "rename \"up/" + temp + "\" \"up/a.jpg\"", "*rm \"up/" + old + "\""}
            << QList<QByteArray>{}
            << QList<QByteArray>{"*rename \"up/" + old + "\" \"up/a.jpg\"", "*rm \"up/" + temp + "\""}
            << "/~/up/" + QString::fromLatin1(old);
        QTest::newRow("SFTP, folder without slashes")
            << true << "up" << "a.jpg" << QString::fromLatin1(temp)
            << QList<QByteArray>{"*rename \"/up/a.jpg\" \"/up/" + old + "\"", "rename \"/up/" + temp + "\" \"/up/a.jpg\"", "*rm \"/up/" + old + "\""}
            << QList<QByteArray>{}
            << QList<QByteArray>{"*rename \"/up/" + old + "\" \"/up/a.jpg\"", "*rm \"/up/" + temp + "\""}
            << "/up/" + QString::fromLatin1(old);
    }

    void plan()
    {
        QFETCH(bool, sftp);
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QFETCH(QString, sentTo);
        QFETCH(QList<QByteArray>, commands);
        QFETCH(QList<QByteArray>, retry);
        QFETCH(QList<QByteArray>, restore);
        QFETCH(QString, asidePath);
        const SRemoteRename plan = RemoteRename::Plan(sftp, folder, relative, 7);
        QCOMPARE(plan.TemporaryRelative, sentTo);
        QCOMPARE(plan.Commands, commands);
        QCOMPARE(plan.Retry, retry);
        QCOMPARE(plan.Restore, restore);
        QCOMPARE(plan.AsidePath, asidePath);
        // The older file's removal is the last step of the renames that moved it aside, and the
        // temporary and own names are told in the folder the older file is told in.
        QCOMPARE(plan.RemoveAside, QList<QByteArray>{(sftp ? commands : retry).last()});
        const QString shownFolder = asidePath.left(asidePath.lastIndexOf(QLatin1Char('/')) + 1);
        QCOMPARE(plan.TemporaryPath, shownFolder + sentTo.mid(sentTo.lastIndexOf(QLatin1Char('/')) + 1));
        QCOMPARE(plan.TargetPath, shownFolder + relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1));
    }
};

QTEST_GUILESS_MAIN(TestRemoteRename)
#include "tst_remoterename.moc"

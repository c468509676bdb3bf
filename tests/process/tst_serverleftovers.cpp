// Which files an upload may have left on the server, and what a look there tells.
#include "process/ServerLeftovers.h"

#include <QtTest>

Q_DECLARE_METATYPE(ERemoteFile)

class TestServerLeftovers : public QObject
{
    Q_OBJECT

private slots:
    // What the transfer to the hidden name showed, and which hidden files are then looked for.
    void chances_data()
    {
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("dataRead");
        QTest::addColumn<bool>("storeAsked");
        QTest::addColumn<bool>("storeRefused");
        QTest::addColumn<bool>("asideAsked");
        QTest::addColumn<bool>("part");
        QTest::addColumn<bool>("aside");
        QTest::newRow("FTP, lost before the store") << false << 500 << 0 << false << false << false << false << false << false;
        QTest::newRow("FTP, lost as the store was asked") << false << 500 << 0 << false << true << false << false << true << false;
        QTest::newRow("FTP, store refused at once") << false << 500 << 0 << false << true << true << false << false << false;
        QTest::newRow("FTP, data begun, nothing sent") << false << 500 << 0 << true << true << false << false << true << false;
        QTest::newRow("FTP, part sent") << false << 500 << 200 << true << true << false << false << true << false;
        QTest::newRow("FTP, whole sent, renames refused") << false << 500 << 500 << true << true << false << false << true << false;
        QTest::newRow("FTP, retry moved the older aside") << false << 500 << 500 << true << true << false << true << true << true;
        QTest::newRow("FTP, empty photo stored") << false << 0 << 0 << true << true << false << false << true << false;
        QTest::newRow("SFTP, lost before the hidden name opened") << true << 500 << 0 << false << false << false << false << false << false;
        QTest::newRow("SFTP, empty photo never opened") << true << 0 << 0 << false << false << false << false << false << false;
        QTest::newRow("SFTP, empty photo sent whole") << true << 0 << 0 << true << false << false << false << true << true;
        QTest::newRow("SFTP, part sent") << true << 500 << 200 << true << false << false << false << true << false;
        QTest::newRow("SFTP, whole sent") << true << 500 << 500 << true << false << false << false << true << true;
    }

    void chances()
    {
        QFETCH(bool, sftp);
        QFETCH(int, size);
        QFETCH(int, sent);
        QFETCH(bool, dataRead);
        QFETCH(bool, storeAsked);
        QFETCH(bool, storeRefused);
        QFETCH(bool, asideAsked);
        QFETCH(bool, part);
        QFETCH(bool, aside);
        STransferSeen seen;
        seen.Sftp = sftp;
        seen.Size = size;
        seen.Sent = sent;
        seen.DataRead = dataRead;
        seen.StoreAsked = storeAsked;
        seen.StoreRefused = storeRefused;
        seen.AsideAsked = asideAsked;
        const SLeftoverChances chances = ServerLeftovers::Chances(seen);
        QCOMPARE(chances.Part, part);
        QCOMPARE(chances.Aside, aside);
    }

    // A file is absent only where the server lets the folder be listed.
    void told_data()
    {
        QTest::addColumn<ERemoteFile>("look");
        QTest::addColumn<bool>("folderListed");
        QTest::addColumn<ERemoteFile>("told");
        QTest::newRow("absent, folder listed") << ERemoteFile::Absent << true << ERemoteFile::Absent;
        QTest::newRow("absent, listing refused") << ERemoteFile::Absent << false << ERemoteFile::Unknown;
        QTest::newRow("present, listing refused") << ERemoteFile::Present << false << ERemoteFile::Present;
        QTest::newRow("no answer, folder listed") << ERemoteFile::Unknown << true << ERemoteFile::Unknown;
    }

    void told()
    {
        QFETCH(ERemoteFile, look);
        QFETCH(bool, folderListed);
        QFETCH(ERemoteFile, told);
        QCOMPARE(ServerLeftovers::Told(look, folderListed), told);
    }

    // The line for a photo cut under its own name says what the server held there before only
    // where it told.
    void cutUnderOwnName_data()
    {
        QTest::addColumn<ERemoteFile>("before");
        QTest::addColumn<ERemoteFile>("after");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing arrived") << ERemoteFile::Absent << ERemoteFile::Absent << QString();
        QTest::newRow("new name") << ERemoteFile::Absent << ERemoteFile::Present
            << "/up/p.jpg on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).";
        QTest::newRow("not told before, not told after") << ERemoteFile::Unknown << ERemoteFile::Unknown
            << "/up/p.jpg on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).";
    }

    void cutUnderOwnName()
    {
        QFETCH(ERemoteFile, before);
        QFETCH(ERemoteFile, after);
        QFETCH(QString, line);
        QCOMPARE(ServerLeftovers::CutUnderOwnName(QStringLiteral("/up/p.jpg"), before, after), line);
    }
};

QTEST_GUILESS_MAIN(TestServerLeftovers)
#include "tst_serverleftovers.moc"

#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void readableName_data();
    void readableName();
    void readableLine_data();
    void readableLine();
    void unreadableEntries();
};

void TestFileNames::readableName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("/photos/a b.jpg") << "/photos/a b.jpg";
    QTest::newRow("accents and quotes") << QByteArray("/p/\xC3\xA9t\xC3\xA9 \"x\" 'y'.jpg") << QString::fromUtf8("/p/été \"x\" 'y'.jpg");
    QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x93\xB7.jpg") << QString::fromUtf8("\xF0\x9F\x93\xB7.jpg");
    QTest::newRow("line breaks and tab") << QByteArray("a\nb\rc\td.jpg") << "a\\nb\\rc\\td.jpg";
    QTest::newRow("other controls") << QByteArray("a\x01\x1B\x7F.jpg") << "a\\x01\\x1B\\x7F.jpg";
    QTest::newRow("C1 and line separators") << QByteArray("a\xC2\x85" "b\xE2\x80\xA8" "c.jpg") << "a\\u0085b\\u2028c.jpg";
    QTest::newRow("backslash") << QByteArray("a\\nb.jpg") << "a\\\\nb.jpg";
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9.jpg") << "caf\\xE9.jpg";
    QTest::newRow("cut sequence at the end") << QByteArray("a\xC3") << "a\\xC3";
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << "a\\xC0\\xAFb";
    QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80") << "a\\xED\\xA0\\x80";
    // Marks that turn the text's direction would show a name other than the file's.
    QTest::newRow("right-to-left override") << QByteArray("photo\xE2\x80\xAEgpj.exe") << "photo\\u202Egpj.exe";
    QTest::newRow("right-to-left mark") << QByteArray("a\xE2\x80\x8F" "b.jpg") << "a\\u200Fb.jpg";
    QTest::newRow("left-to-right isolate") << QByteArray("a\xE2\x81\xA6" "b.jpg") << "a\\u2066b.jpg";
    QTest::newRow("format character past U+FFFF") << QByteArray("a\xF3\xA0\x80\x81.jpg") << "a\\U000E0001.jpg";
}

void TestFileNames::readableName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(Platform::ReadableName(bytes), shown);
    QVERIFY(!Platform::ReadableName(bytes).contains(QLatin1Char('\n')));
}

void TestFileNames::readableLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QString::fromUtf8("Processed /p/été.jpg") << QString::fromUtf8("Processed /p/été.jpg");
    // A name that would start a line of its own on the terminal.
    QTest::newRow("line break") << "bad\n - Processed FAKE-B.jpg" << "bad\\n - Processed FAKE-B.jpg";
    QTest::newRow("return and escape") << "a\rb\x1B[2Jc" << "a\\rb\\x1B[2Jc";
    QTest::newRow("direction marks")
        << QString::fromUtf8("a\xE2\x80\xAE" "b\xE2\x80\x8F" "c\xE2\x81\xA6" "d") << "a\\u202Eb\\u200Fc\\u2066d";
    // A name made readable before reads the same in the line.
    QTest::newRow("backslash kept") << "kept in /tmp/a\\nb" << "kept in /tmp/a\\nb";
}

void TestFileNames::readableLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Platform::ReadableLine(text), shown);
}

void TestFileNames::unreadableEntries()
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path()) + "/";
    for (const QByteArray& name : {QByteArray("ok.jpg"), QByteArray("caf\xE9.jpg"), QByteArray("na\xEFve.png"),
                                   QByteArray("new\nline.jpg"), QByteArray("\xC3\xA9t\xC3\xA9.jpg")}) {
        const int fd = ::open((base + name).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    QVERIFY(::mkdir((base + "sub\xFF").constData(), 0755) == 0);
    QVERIFY(::symlink((base + "ok.jpg").constData(), (base + "zz-link\xFE.jpg").constData()) == 0);

    const QList<Platform::SUnreadableEntry> entries = Platform::UnreadableEntries(dir.path());
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(0).Shown, QString("caf\\xE9.jpg"));
    QVERIFY(entries.at(0).Approximate.endsWith(".jpg"));
    QVERIFY(!entries.at(0).IsFolder);
    QVERIFY(entries.at(0).IsFile);
    QCOMPARE(entries.at(1).Shown, QString("na\\xEFve.png"));
    QCOMPARE(entries.at(2).Shown, QString("sub\\xFF"));
    QVERIFY(entries.at(2).IsFolder);
    QCOMPARE(entries.at(3).Shown, QString("zz-link\\xFE.jpg"));
    QVERIFY(!entries.at(3).IsFile && !entries.at(3).IsFolder);
    QVERIFY(Platform::UnreadableEntries(dir.filePath("missing")).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"

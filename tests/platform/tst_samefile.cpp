#include "platform/SameFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestSameFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compare_data();
    void compare();

private:
    QTemporaryDir tmp;
};

void TestSameFile::initTestCase()
{
    QVERIFY(tmp.isValid());
    const QString root = tmp.path();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/photos/sub")));
    for (const char* name : {"photos/a.jpg", "photos/A.JPG", "photos/b.jpg"}) {
        QFile file(root + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(name) > 0);
    }
    QVERIFY(QFile::link(root + QStringLiteral("/photos"), root + QStringLiteral("/linked")));
    QVERIFY(QFile::link(root + QStringLiteral("/photos/a.jpg"), root + QStringLiteral("/photos/alias.jpg")));
    QVERIFY(::link(QFile::encodeName(root + QStringLiteral("/photos/a.jpg")).constData(),
                   QFile::encodeName(root + QStringLiteral("/photos/hard.jpg")).constData()) == 0);
    QDir::setCurrent(root);
}

void TestSameFile::compare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    const QString r = tmp.path();
    const QString a = r + QStringLiteral("/photos/a.jpg");
    QTest::newRow("identical") << a << a << true;
    QTest::newRow("dot parts") << a << r + QStringLiteral("/photos/./sub/../a.jpg") << true;
    QTest::newRow("relative") << a << QStringLiteral("photos/a.jpg") << true;
    QTest::newRow("through a linked folder") << a << r + QStringLiteral("/linked/a.jpg") << true;
    QTest::newRow("file link") << a << r + QStringLiteral("/photos/alias.jpg") << true;
    QTest::newRow("hard link") << a << r + QStringLiteral("/photos/hard.jpg") << true;
    QTest::newRow("other case is another file") << a << r + QStringLiteral("/photos/A.JPG") << false;
    QTest::newRow("other file") << a << r + QStringLiteral("/photos/b.jpg") << false;
    QTest::newRow("output not there yet") << a << r + QStringLiteral("/out/a.jpg") << false;
    QTest::newRow("neither there, same path") << r + QStringLiteral("/out/x.jpg") << r + QStringLiteral("/out/./x.jpg") << true;
    QTest::newRow("neither there, other path") << r + QStringLiteral("/out/x.jpg") << r + QStringLiteral("/out/y.jpg") << false;
    QTest::newRow("empty") << QString() << QString() << false;
}

void TestSameFile::compare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(Platform::IsSameFile(first, second), same);
    QCOMPARE(Platform::IsSameFile(second, first), same);
}

QTEST_GUILESS_MAIN(TestSameFile)
#include "tst_samefile.moc"

#include "process/OverwriteRules.h"

#include <QtTest>

class TestOverwriteRules : public QObject
{
    Q_OBJECT

private slots:
    void sizeText_data();
    void sizeText();
    void renamedPath_data();
    void renamedPath();
};

void TestOverwriteRules::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing or empty") << qint64(0) << "N/A";
    QTest::newRow("500 bytes") << qint64(500) << "0.49 KB";
    QTest::newRow("just below a megabyte") << qint64(1048575) << "1024.00 KB";
    QTest::newRow("one megabyte") << qint64(1048576) << "1.00 MB";
    QTest::newRow("2,345,678 bytes") << qint64(2345678) << "2.24 MB";
}

void TestOverwriteRules::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(OverwriteRules::SizeText(bytes), expected);
}

void TestOverwriteRules::renamedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/out/a.jpg" << "a" << "b" << "/out/b.jpg";
    QTest::newRow("dots in the base name") << "/out/a.b.jpg" << "a.b" << "c" << "/out/c.jpg";
    QTest::newRow("a dot typed stays in the name") << "/out/a.jpg" << "a" << "c.d" << "/out/c.d.jpg";
    QTest::newRow("dot in a folder, no extension") << "/out.d/a" << "a" << "b" << "/out.d/b";
    QTest::newRow("empty name gives nothing") << "/out/a.jpg" << "a" << "" << "";
    QTest::newRow("a slash never leaves the folder") << "/out/a.jpg" << "a" << "../x" << "/out/.._x.jpg";
    QTest::newRow("dot dot alone gives nothing") << "/out/a.jpg" << "a" << ".." << "";
}

void TestOverwriteRules::renamedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(OverwriteRules::BaseName(path), base);
    QCOMPARE(OverwriteRules::RenamedPath(path, typed), expected);
}

QTEST_GUILESS_MAIN(TestOverwriteRules)
#include "tst_overwriterules.moc"

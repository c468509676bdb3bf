// Language numbers and codes, and where the translation files are found: the current folder
// first, then the program's own translations folder.
#include "app/Language.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codes_data();
    void codes();
    void searchOrder_data();
    void searchOrder();
    void builtTranslationsLoad_data();
    void builtTranslationsLoad();

private:
    // Compiles a one-text French translation with Qt's lrelease into folder/Ln_Fr.qm.
    static void MakeFrenchTranslation(const QString& folder, const QString& translation);

    QByteArray BuildData;   // the build's data folder, as the test run gives it
};

void TestLanguage::initTestCase()
{
    BuildData = qgetenv("GLIMMERSET_DATA");
    QVERIFY2(!BuildData.isEmpty(), "GLIMMERSET_DATA is not set");
}

void TestLanguage::codes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("idBack");

    QTest::newRow("English") << 1033 << "En" << 1033;
    QTest::newRow("German") << 1031 << "De" << 1031;
    QTest::newRow("French") << 1036 << "Fr" << 1036;
    QTest::newRow("Spanish") << 1034 << "Es" << 1034;
    QTest::newRow("Italian") << 1040 << "It" << 1040;
    QTest::newRow("Japanese") << 1041 << "Ja" << 1041;
    QTest::newRow("Russian is not offered") << 1049 << "En" << 1033;
    QTest::newRow("zero") << 0 << "En" << 1033;
}

void TestLanguage::codes()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(int, idBack);
    QCOMPARE(Language::CodeForId(id), code);
    QCOMPARE(Language::IdForCode(code), idBack);
}

void TestLanguage::MakeFrenchTranslation(const QString& folder, const QString& translation)
{
    const QString ts = folder + "/Ln_Fr.ts";
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                       "<TS version=\"2.1\" language=\"fr\">\n<context>\n<name>MainWindow</name>\n"
                       "<message>\n<source>&amp;File</source>\n<translation>%1</translation>\n"
                       "</message>\n</context>\n</TS>\n")
                   .arg(translation.toHtmlEscaped())
                   .toUtf8());
    file.close();
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
    QCOMPARE(QProcess::execute(lrelease, {"-silent", ts, "-qm", folder + "/Ln_Fr.qm"}), 0);
    QVERIFY(QFile::exists(folder + "/Ln_Fr.qm"));
}

void TestLanguage::searchOrder_data()
{
    QTest::addColumn<bool>("inCurrent");
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<QString>("found");   // the translation used; empty when none loads

    QTest::newRow("current folder first") << true << true << "&Fichier (courant)";
    QTest::newRow("program folder when the current has none") << false << true << "&Fichier (programme)";
    QTest::newRow("only the current folder") << true << false << "&Fichier (courant)";
    QTest::newRow("none") << false << false << "";
}

void TestLanguage::searchOrder()
{
    QFETCH(bool, inCurrent);
    QFETCH(bool, inProgram);
    QFETCH(QString, found);

    QTemporaryDir current;
    QTemporaryDir data;
    if (inCurrent)
        MakeFrenchTranslation(current.path(), "&Fichier (courant)");
    if (inProgram) {
        QVERIFY(QDir().mkpath(data.path() + "/translations"));
        MakeFrenchTranslation(data.path() + "/translations", "&Fichier (programme)");
    }
    qputenv("GLIMMERSET_DATA", data.path().toUtf8());
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());
    QTranslator translator;
    const bool loaded = Language::LoadTranslation(translator, "Fr");
    QDir::setCurrent(before);

    QCOMPARE(loaded, !found.isEmpty());
    QCOMPARE(translator.translate("MainWindow", "&File"), found);
}

void TestLanguage::builtTranslationsLoad_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"En", "De", "Fr", "Es", "It", "Ja"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Every language's file is built into the program's data folder and loads.
void TestLanguage::builtTranslationsLoad()
{
    QFETCH(QString, code);
    qputenv("GLIMMERSET_DATA", BuildData);
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());

    QTranslator translator;
    QVERIFY(Language::LoadTranslation(translator, code));
    QCOMPARE(QFileInfo(translator.filePath()).fileName(), "Ln_" + code + ".qm");

    QDir::setCurrent(before);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"

// The rules behind the Step 3 format list and the connection test's folder.
#include "step3/OutputFormatRules.h"

#include <QtTest>

namespace {
const QString Keep = QStringLiteral("Keep original image format (if possible)");
}

class TestOutputFormatRules : public QObject
{
    Q_OBJECT

private slots:
    void rowNames_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder, keep row") << 0 << 1 << Keep;
        QTest::newRow("folder, first format") << 1 << 1 << "AVIF";
        QTest::newRow("folder, JPG") << 9 << 1 << "JPG";
        QTest::newRow("e-mail, first row") << 0 << 2 << "AVIF";
        QTest::newRow("FTP, row 8") << 8 << 3 << "JPG";
        QTest::newRow("FTP, last") << 17 << 3 << "WEBP";
        QTest::newRow("no row") << -1 << 2 << Keep;
        QTest::newRow("beyond the list") << 18 << 3 << "";
    }

    void rowNames()
    {
        QFETCH(int, row);
        QFETCH(int, destination);
        QFETCH(QString, name);
        QCOMPARE(OutputFormatRules::NameAtRow(row, destination, Keep), name);
    }

    void defaultRows()
    {
        QCOMPARE(OutputFormatRules::DefaultRow(1), 0);
        QCOMPARE(OutputFormatRules::DefaultRow(2), 8);
        QCOMPARE(OutputFormatRules::DefaultRow(3), 8);
        QCOMPARE(OutputFormatRules::WritableNames().size(), 18);
    }

    void findRow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("keepRow");
        QTest::addColumn<int>("row");
        QTest::newRow("png lower case") << "png" << true << 12;
        QTest::newRow("JPG") << "JPG" << false << 8;
        QTest::newRow("keep text") << Keep << true << 0;
        QTest::newRow("keep text without its row") << "Original" << false << 0;
        QTest::newRow("TIFF names no row") << "TIFF" << true << 0;
        QTest::newRow("empty") << "" << false << 0;
    }

    void findRow()
    {
        QFETCH(QString, stored);
        QFETCH(bool, keepRow);
        QFETCH(int, row);
        QStringList rows = OutputFormatRules::WritableRowTexts();
        if (keepRow)
            rows.prepend(Keep);
        QCOMPARE(OutputFormatRules::FindRow(rows, stored), row);
    }

    void formatTypes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("keep") << Keep << 1 << Keep;
        QTest::newRow("JP2") << "JP2 - JPEG-2000 JP2 File Format Syntax" << 3 << "JP2";
        QTest::newRow("JPT") << "JPT - JPEG-2000 Code Stream Syntax" << 0 << "JPT";
        QTest::newRow("WBMP") << "WBMP - Wireless Bitmap" << 0 << "WBMP";
        QTest::newRow("WEBP") << "WEBP - WebP Image Format" << 10 << "WEBP";
        QTest::newRow("PICT") << "PICT - Apple Macintosh QuickDraw/PICT" << 0 << "PICT";
        QTest::newRow("no row") << "" << 0 << Keep;
    }

    void formatTypes()
    {
        QFETCH(QString, row);
        QFETCH(int, type);
        QFETCH(QString, title);
        QCOMPARE(OutputFormatRules::FormatType(row, Keep), type);
        QCOMPARE(OutputFormatRules::FormatTitle(row, Keep), title);
    }

    void helpTopics()
    {
        QCOMPARE(OutputFormatRules::HelpTopic(0), QString());
        QCOMPARE(OutputFormatRules::HelpTopic(4), QStringLiteral("formats_jpg.htm"));
        QCOMPARE(OutputFormatRules::HelpTopic(11), QStringLiteral("formats_avif.html"));
        QCOMPARE(OutputFormatRules::HelpTopic(12), QString());
    }

    void remoteFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("remote");
        QTest::newRow("empty") << "" << "/";
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("name") << "uploads" << "/uploads/";
        QTest::newRow("leading") << "/a" << "/a/";
        QTest::newRow("trailing") << "a/" << "/a/";
        QTest::newRow("both") << "/a/" << "/a/";
    }

    void remoteFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, remote);
        QCOMPARE(OutputFormatRules::RemoteFolder(folder), remote);
    }
};

QTEST_MAIN(TestOutputFormatRules)
#include "tst_outputformatrules.moc"

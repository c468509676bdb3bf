// The format settings dialog's table: per page what OK and Reset store, what a page shows of
// stored options and when quality and the fixed size are usable; and the dialog's lists hold
// the choices the table counts.
#include "model/FormatOptions.h"
#include "model/UserProfile.h"
#include "step3/FormatPageRules.h"
#include "step3/FormatSettings.h"

#include <QComboBox>
#include <QtTest>

#include <limits>

namespace {

// The fields where two sets of options differ, in declaration order.
QString Differs(const SFormatOptions& a, const SFormatOptions& b)
{
    QStringList names;
    auto check = [&names](bool differ, const char* name) {
        if (differ)
            names << QLatin1String(name);
    };
    check(a.Quality != b.Quality, "Quality");
    check(a.FileSize != b.FileSize, "FileSize");
    check(a.FixedSize != b.FixedSize, "FixedSize");
    check(a.PNGComp != b.PNGComp, "PNGComp");
    check(a.Interlaced != b.Interlaced, "Interlaced");
    check(a.JpegType != b.JpegType, "JpegType");
    check(a.TiffType != b.TiffType, "TiffType");
    check(a.TiffAlg != b.TiffAlg, "TiffAlg");
    check(a.PdfAlg != b.PdfAlg, "PdfAlg");
    check(a.CustomProfile != b.CustomProfile, "CustomProfile");
    check(a.DefaultFormat != b.DefaultFormat, "DefaultFormat");
    return names.join(' ');
}

// Every field's name but those listed.
QString AllBut(const QString& fields)
{
    QStringList all{"Quality", "FileSize", "FixedSize", "PNGComp", "Interlaced", "JpegType",
                    "TiffType", "TiffAlg", "PdfAlg", "CustomProfile", "DefaultFormat"};
    for (const QString& field : fields.split(' ', Qt::SkipEmptyParts))
        all.removeOne(field);
    return all.join(' ');
}

// Every field valid and away from its default.
SFormatOptions Stored()
{
    SFormatOptions o;
    o.Quality = 61;
    o.FileSize = 250;
    o.FixedSize = true;
    o.PNGComp = 0;
    o.Interlaced = 1;
    o.JpegType = 2;
    o.TiffType = 4;
    o.TiffAlg = 3;
    o.PdfAlg = 2;
    o.CustomProfile = QStringLiteral("/profiles/stored.icc");
    o.DefaultFormat = QStringLiteral("PNG");
    return o;
}

// Every field valid and away from the stored one.
SFormatOptions OnScreen()
{
    SFormatOptions o;
    o.Quality = 40;
    o.FileSize = 321;
    o.FixedSize = false;
    o.PNGComp = 1;
    o.Interlaced = 0;
    o.JpegType = 0;
    o.TiffType = 1;
    o.TiffAlg = 6;
    o.PdfAlg = 3;
    o.CustomProfile = QStringLiteral("/profiles/screen.icc");
    o.DefaultFormat = QStringLiteral("TIF");
    return o;
}

}

class TestFormatPageRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CUserProfile::GetInstance()->ScriptRunning = true; }

    void pages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fields");       // what the page shows and OK stores
        QTest::addColumn<QString>("resetStores");  // what Reset stores at once
        QTest::addColumn<bool>("colourProfile");   // Reset makes the colour profile the default
        const QString quality = "Quality";
        QTest::newRow("no settings") << 0 << "" << "" << false;
        QTest::newRow("keep original") << 1 << "DefaultFormat" << "" << false;
        QTest::newRow("GIF") << 2 << "Interlaced" << "Interlaced" << false;
        QTest::newRow("JP2") << 3 << "Quality Interlaced" << "Quality Interlaced" << false;
        QTest::newRow("JPG") << 4 << "Quality FileSize FixedSize Interlaced JpegType"
                             << "Quality FileSize FixedSize Interlaced JpegType" << true;
        QTest::newRow("PDF") << 5 << "Quality PdfAlg" << "Quality PdfAlg" << false;
        QTest::newRow("PNG") << 6 << "PNGComp Interlaced" << "Interlaced" << false;
        QTest::newRow("TIFF") << 7 << "Quality TiffType TiffAlg" << "Quality TiffType TiffAlg" << true;
        QTest::newRow("MIFF") << 8 << quality << quality << false;
        QTest::newRow("HEIF") << 9 << quality << quality << false;
        QTest::newRow("WEBP") << 10 << quality << quality << false;
        QTest::newRow("AVIF") << 11 << quality << quality << false;
        QTest::newRow("outside the table") << 12 << "" << "" << false;
        QTest::newRow("negative") << -1 << "" << "" << false;
    }

    void pages()
    {
        QFETCH(int, type);
        QFETCH(QString, fields);
        QFETCH(QString, resetStores);
        const SFormatOptions stored = Stored();
        const SFormatOptions defaults;
        // OK takes the page's fields as shown and leaves the others as stored.
        const SFormatOptions accepted = FormatPageRules::Accepted(type, stored, OnScreen());
        QCOMPARE(Differs(accepted, stored), fields);
        QCOMPARE(Differs(accepted, OnScreen()), AllBut(fields));
        // Reset shows the page's fields at their defaults and stores some of them at once.
        const SFormatOptions shownAfterReset = FormatPageRules::ShownAfterReset(type, stored);
        QCOMPARE(Differs(shownAfterReset, stored), fields);
        QCOMPARE(Differs(shownAfterReset, defaults), AllBut(fields));
        const SFormatOptions storedAfterReset = FormatPageRules::StoredAfterReset(type, stored);
        QCOMPARE(Differs(storedAfterReset, stored), resetStores);
        QCOMPARE(Differs(storedAfterReset, defaults), AllBut(resetStores));
        QTEST(FormatPageRules::Page(type).ResetsColourProfile, "colourProfile");
    }

    // Values an old or hand-edited file may hold.
    void shown_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("quality 0") << "Quality" << "0" << "1";
        QTest::newRow("quality 150") << "Quality" << "150" << "100";
        QTest::newRow("quality 55") << "Quality" << "55" << "55";
        QTest::newRow("size 200000 KB") << "FileSize" << "200000" << "100000";
        QTest::newRow("size -5 KB") << "FileSize" << "-5" << "0";
        QTest::newRow("PNG compression 5") << "PNGComp" << "5" << "1";
        QTest::newRow("interlace 2") << "Interlaced" << "2" << "-1";
        QTest::newRow("interlace -1") << "Interlaced" << "-1" << "-1";
        QTest::newRow("interlace 1") << "Interlaced" << "1" << "1";
        QTest::newRow("jpeg colours 9") << "JpegType" << "9" << "-1";
        QTest::newRow("jpeg colours custom") << "JpegType" << "3" << "3";
        QTest::newRow("tiff colours 6") << "TiffType" << "6" << "-1";
        QTest::newRow("tiff compression 7") << "TiffAlg" << "7" << "-1";
        QTest::newRow("tiff compression none") << "TiffAlg" << "6" << "6";
        QTest::newRow("pdf compression 4") << "PdfAlg" << "4" << "-1";
        QTest::newRow("default format with blanks") << "DefaultFormat" << " webp " << "webp";
    }

    void shown()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        SFormatOptions options = Stored();
        const int value = stored.toInt();
        int SFormatOptions::*fields[] = {&SFormatOptions::Quality, &SFormatOptions::FileSize, &SFormatOptions::PNGComp,
                                         &SFormatOptions::Interlaced, &SFormatOptions::JpegType, &SFormatOptions::TiffType,
                                         &SFormatOptions::TiffAlg, &SFormatOptions::PdfAlg};
        const QStringList names{"Quality", "FileSize", "PNGComp", "Interlaced", "JpegType", "TiffType", "TiffAlg", "PdfAlg"};
        const int index = int(names.indexOf(field));
        if (index >= 0)
            options.*fields[index] = value;
        else
            options.DefaultFormat = stored;
        const SFormatOptions result = FormatPageRules::Shown(options);
        QTEST(index >= 0 ? QString::number(result.*fields[index]) : result.DefaultFormat, "shown");
        // Nothing else moves.
        QFETCH(QString, shown);
        QCOMPARE(Differs(FormatPageRules::Shown(options), options), shown == stored ? QString() : field);
    }

    // A stored list index the list holds is its row; any other shows no current item.
    void listRow_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("choices");
        QTest::addColumn<int>("row");
        QTest::newRow("-1") << -1 << 4 << -1;
        QTest::newRow("first") << 0 << 4 << 0;
        QTest::newRow("last") << 3 << 4 << 3;
        QTest::newRow("one past the last") << 4 << 4 << -1;
        QTest::newRow("huge") << std::numeric_limits<int>::max() << 4 << -1;
        QTest::newRow("negative") << std::numeric_limits<int>::min() << 4 << -1;
        QTest::newRow("interlace plane") << 2 << FormatPageRules::InterlaceChoices << -1;
        QTest::newRow("TIFF none") << 6 << FormatPageRules::TiffCompressionChoices << 6;
        QTest::newRow("empty list") << 0 << 0 << -1;
    }

    void listRow()
    {
        QFETCH(int, stored);
        QFETCH(int, choices);
        QTEST(FormatPageRules::ListRow(stored, choices), "row");
    }

    void enabling_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<int>("compression");   // PDF's or TIFF's
        QTest::addColumn<bool>("quality");
        QTest::addColumn<bool>("fileSize");
        QTest::newRow("JPG by quality") << int(CFormatSettings::TypeJPG) << false << 0 << true << false;
        QTest::newRow("JPG by size") << int(CFormatSettings::TypeJPG) << true << 0 << false << true;
        QTest::newRow("PDF Jpeg") << int(CFormatSettings::TypePDF) << false << 0 << true << false;
        QTest::newRow("PDF Zip") << int(CFormatSettings::TypePDF) << false << 3 << false << false;
        QTest::newRow("TIFF Jpeg") << int(CFormatSettings::TypeTIFF) << false << 3 << true << false;
        QTest::newRow("TIFF LZW") << int(CFormatSettings::TypeTIFF) << false << 0 << false << false;
        QTest::newRow("TIFF none") << int(CFormatSettings::TypeTIFF) << false << 6 << false << false;
        // A stored fixed size or compression is no business of the other pages.
        QTest::newRow("WEBP") << int(CFormatSettings::TypeWEBP) << true << 3 << true << false;
        QTest::newRow("JP2") << int(CFormatSettings::TypeJP2) << true << 2 << true << false;
    }

    void enabling()
    {
        QFETCH(int, type);
        QFETCH(bool, fixedSize);
        QFETCH(int, compression);
        SFormatOptions shown;
        shown.FixedSize = fixedSize;
        shown.PdfAlg = compression;
        shown.TiffAlg = compression;
        QTEST(FormatPageRules::QualityEnabled(type, shown), "quality");
        QTEST(FormatPageRules::FileSizeEnabled(type, shown), "fileSize");
    }

    void defaultFormatRow_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("row");
        QTest::newRow("exact") << "JPG" << 2;
        QTest::newRow("lower case") << "tif" << 4;
        QTest::newRow("part of a name") << "ebp" << 5;
        QTest::newRow("unknown") << "XYZ" << -1;
        QTest::newRow("a file name") << "photo.jpg" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void defaultFormatRow()
    {
        QFETCH(QString, format);
        const QStringList names{"AVIF", "BMP", "JPG", "PNG", "TIF", "WEBP"};
        QTEST(FormatPageRules::DefaultFormatRow(names, format), "row");
    }

    // The dialog's lists offer exactly the choices the table counts.
    void listsHoldTheTableChoices_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("choices");
        for (const char* name : {"comboInterlaceGIF", "comboInterlaceJP2", "comboInterlaceJPG", "comboInterlacePNG"})
            QTest::newRow(name) << name << FormatPageRules::InterlaceChoices;
        QTest::newRow("JPG colours") << "comboColorsJPG" << FormatPageRules::JpegColourChoices;
        QTest::newRow("PDF compression") << "comboCompressionPDF" << FormatPageRules::PdfCompressionChoices;
        QTest::newRow("TIFF compression") << "comboCompressionTIF" << FormatPageRules::TiffCompressionChoices;
        QTest::newRow("TIFF colours") << "comboColorsTIF" << FormatPageRules::TiffColourChoices;
    }

    void listsHoldTheTableChoices()
    {
        QFETCH(QString, list);
        CFormatSettings dialog;
        auto* combo = dialog.findChild<QComboBox*>(list);
        QVERIFY(combo);
        QTEST(combo->count(), "choices");
        if (list == "comboColorsJPG")
            QCOMPARE(combo->itemText(FormatPageRules::JpegCustomColours), QStringLiteral("Custom"));
        if (list == "comboColorsTIF")
            QCOMPARE(combo->itemText(FormatPageRules::TiffCustomColours), QStringLiteral("Custom"));
        if (list == "comboCompressionPDF")
            QVERIFY(combo->itemText(FormatPageRules::PdfJpegCompression).startsWith("Jpeg"));
        if (list == "comboCompressionTIF")
            QVERIFY(combo->itemText(FormatPageRules::TiffJpegCompression).startsWith("Jpeg"));
    }
};

QTEST_MAIN(TestFormatPageRules)
#include "tst_formatpagerules.moc"

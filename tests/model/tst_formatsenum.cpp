#include "model/FormatsEnum.h"

#include <QtTest>

class TestFormatsEnum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void catalogueRows_data();
    void catalogueRows();
    void emptyBeforeGenerateList();
    void getFormat_data();
    void getFormat();
    void rawExtensions();
    void openDialogFilter();

private:
    CFormatsEnum* catalogue = nullptr;
};

void TestFormatsEnum::initTestCase()
{
    catalogue = CFormatsEnum::GetInstance();
    catalogue->GenerateList();
}

void TestFormatsEnum::cleanupTestCase()
{
    CFormatsEnum::DeleteInstance();
}

// The catalogue itself, row for row: what the program accepts, writes and decodes as RAW.
void TestFormatsEnum::catalogueRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("ghostscript");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("description");

    int r = 0;
    auto add = [&r](const char* name, const char* extensions, bool writable, int icon, bool ghostscript, bool raw,
                    const char* description) {
        QTest::newRow(name) << r++ << QString::fromLatin1(name) << QString::fromLatin1(extensions) << writable << icon
                            << ghostscript << raw << QString::fromLatin1(description);
    };
    add("AVIF", "AVIF", true, 1, false, false, "Format derived from the keyframes of AV1 video");
    add("BMP", "BMP", true, 6, false, false, "Microsoft Windows bitmap");
    add("EPS", "EPS", true, 1, true, false, "Adobe Encapsulated PostScript");
    add("PICT", "PCT/PICT", true, 1, false, false, "Apple Macintosh QuickDraw/PICT file");
    add("GIF", "GIF", true, 5, false, false, "CompuServe Graphics Interchange Format");
    add("HEIF", "HEIF/HEIC", true, 1, false, false, "Apple's High Efficiency Image Format");
    add("JP2", "JP2", true, 1, false, false, "JPEG-2000 JP2 File Format Syntax");
    add("JPT", "JPT/JPC/J2C/J2K", true, 1, false, false, "JPEG-2000 Code Stream Syntax");
    add("JPG", "JPG/JPEG/JPE", true, 2, false, false, "Joint Photographic Experts Group JFIF format");
    add("PCX", "PCX", true, 1, false, false, "ZSoft IBM PC Paintbrush file");
    add("PDF", "PDF/PDP", true, 9, true, false, "Portable Document Format");
    add("PNG", "PNG", true, 4, false, false, "Portable Network Graphics");
    add("PSD", "PSD/PDD", true, 7, false, false, "Adobe Photoshop multispectral bitmap file");
    add("SGI", "SGI", true, 1, false, false, "Irix RGB image");
    add("TGA", "TGA/ICB/VDA/VST", true, 1, false, false, "Truevision Targa image");
    add("TIF", "TIF/TIFF", true, 3, false, false, "Tagged Image File Format");
    add("WBMP", "WBMP", true, 1, false, false, "Wireless bitmap");
    add("WEBP", "WEBP", true, 1, false, false, "Google's image format");
    add("3FR", "3FR", false, 8, false, true, "Hasselblad Digital Camera Raw Image");
    add("ARI", "ARI", false, 8, false, true, "Arriflex Digital Camera Raw Image");
    add("ARW", "ARW", false, 8, false, true, "Sony Digital Camera Raw Image");
    add("BAY", "BAY", false, 8, false, true, "Casio Digital Camera Raw Image");
    add("CAP", "CAP", false, 8, false, true, "Phase One Digital Camera Raw Image");
    add("CIFF", "CIFF", false, 8, false, true, "Canon Camera Image File Format");
    add("CR2", "CR2", false, 8, false, true, "Canon Digital Camera Raw Image");
    add("CRW", "CRW", false, 8, false, true, "Canon Digital Camera Raw Image");
    add("DC2", "DC2", false, 8, false, true, "Kodak DC25 Digital Camera Raw Image");
    add("DCR", "DCR", false, 8, false, true, "Kodak Digital Camera Raw Image");
    add("DCS", "DCS", false, 8, false, true, "Kodak Digital Camera Raw Image");
    add("DNG", "DNG", false, 8, false, true, "Generic Digital Camera Raw Image");
    add("DRF", "DRF", false, 8, false, true, "Kodak Digital Camera Raw Image");
    add("EIP", "EIP", false, 8, false, true, "Phase One Digital Camera Raw Image");
    add("ERF", "ERF", false, 8, false, true, "Epson Digital Camera Raw Image");
    add("FFF", "FFF", false, 8, false, true, "Imacon Digital Camera Raw Image");
    add("IIQ", "IIQ", false, 8, false, true, "Phase One Digital Camera Raw Image");
    add("K25", "K25", false, 8, false, true, "Kodak Digital Camera Raw Image");
    add("KC2", "KC2", false, 8, false, true, "Kodak Digital Camera Raw Image");
    add("KDC", "KDC", false, 8, false, true, "Kodak Digital Camera Raw Image");
    add("MDC", "MDC", false, 8, false, true, "Minolta Digital Camera Raw Image");
    add("MEF", "MEF", false, 8, false, true, "Mamiya Digital Camera Raw Image");
    add("MOS", "MOS", false, 8, false, true, "Leaf Digital Camera Raw Image");
    add("MRW", "MRW", false, 8, false, true, "Minolta Digital Camera Raw Image");
    add("NEF", "NEF", false, 8, false, true, "Nikon Digital Camera Raw Image");
    add("NRW", "NRW", false, 8, false, true, "Nikon Digital Camera Raw Image");
    add("OBM", "OBM", false, 8, false, true, "Digital Camera Raw Image");
    add("ORF", "ORF", false, 8, false, true, "Olympus Digital Camera Raw Image");
    add("PEF", "PEF", false, 8, false, true, "Pentax\\Samsung Digital Camera Raw Image");
    add("PTX", "PTX", false, 8, false, true, "Pentax Digital Camera Raw Image");
    add("PXN", "PXN", false, 8, false, true, "Logitech Digital Camera Raw Image");
    add("QTK", "QTK", false, 8, false, true, "Apple QuickTake Raw Image");
    add("RAF", "RAF", false, 8, false, true, "Fuji Digital Camera Raw Image");
    add("RAW", "RAW", false, 8, false, true, "Generic Digital Camera Raw Image");
    add("RDC", "RDC", false, 8, false, true, "Rollei Digital Camera Raw Image");
    add("RW2", "RW2", false, 8, false, true, "Panasonic Digital Camera Raw Image");
    add("RWL", "RWL", false, 8, false, true, "Leica Camera Raw Image");
    add("SR2", "SR2", false, 8, false, true, "Sony Digital Camera Raw Image");
    add("SRF", "SRF", false, 8, false, true, "Sony Digital Camera Raw Image");
    add("SRW", "SRW", false, 8, false, true, "Samsung Digital Camera Raw Image");
    add("STI", "STI", false, 8, false, true, "Sinar Digital Camera Raw Image");
}

void TestFormatsEnum::catalogueRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, extensions);
    QFETCH(bool, writable);
    QFETCH(int, icon);
    QFETCH(bool, ghostscript);
    QFETCH(bool, raw);
    QFETCH(QString, description);

    QCOMPARE(catalogue->Rows.size(), 59);
    const SFormatRecord& format = catalogue->Rows.at(row);
    QCOMPARE(format.Name, name);
    QCOMPARE(format.Extensions, extensions);
    QVERIFY(format.Readable);
    QCOMPARE(format.Writable, writable);
    QCOMPARE(format.Icon, icon);
    QCOMPARE(format.NeedsGhostscript, ghostscript);
    QCOMPARE(format.Raw, raw);
    QCOMPARE(format.Description, description);
}

void TestFormatsEnum::emptyBeforeGenerateList()
{
    CFormatsEnum::DeleteInstance();
    CFormatsEnum* fresh = CFormatsEnum::GetInstance();
    QVERIFY(fresh->Rows.isEmpty());
    QVERIFY(fresh->RawExtensions.isEmpty());
    QVERIFY(fresh->OpenDialogFilter.isEmpty());
    QVERIFY(fresh->GetFormat(QStringLiteral("jpg")).Name.isEmpty());
    fresh->GenerateList();
    catalogue = fresh;
}

void TestFormatsEnum::getFormat_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("ghostscript");

    QTest::newRow("jpeg") << "jpeg" << "JPG" << false << true << 2 << false;
    QTest::newRow("JPEG") << "JPEG" << "JPG" << false << true << 2 << false;
    QTest::newRow("Jpe") << "Jpe" << "JPG" << false << true << 2 << false;
    QTest::newRow("pct") << "pct" << "PICT" << false << true << 1 << false;
    QTest::newRow("heic") << "heic" << "HEIF" << false << true << 1 << false;
    QTest::newRow("j2k last of its row") << "j2k" << "JPT" << false << true << 1 << false;
    QTest::newRow("pdp needs Ghostscript") << "pdp" << "PDF" << false << true << 9 << true;
    QTest::newRow("eps") << "eps" << "EPS" << false << true << 1 << true;
    QTest::newRow("nef") << "nef" << "NEF" << true << false << 8 << false;
    QTest::newRow("STI") << "STI" << "STI" << true << false << 8 << false;
    QTest::newRow("empty misses") << "" << "" << false << false << 0 << false;
    QTest::newRow("XYZ misses") << "XYZ" << "" << false << false << 0 << false;
    QTest::newRow("part of a list misses") << "JPG/JPEG" << "" << false << false << 0 << false;
    QTest::newRow("with dot misses") << ".jpg" << "" << false << false << 0 << false;
}

void TestFormatsEnum::getFormat()
{
    QFETCH(QString, extension);
    QFETCH(QString, name);
    QFETCH(bool, raw);
    QFETCH(bool, writable);
    QFETCH(int, icon);
    QFETCH(bool, ghostscript);

    const SFormatRecord format = catalogue->GetFormat(extension);
    QCOMPARE(format.Name, name);
    QCOMPARE(format.Raw, raw);
    QCOMPARE(format.Writable, writable);
    QCOMPARE(format.Icon, icon);
    QCOMPARE(format.NeedsGhostscript, ghostscript);
    QCOMPARE(format.Readable, !name.isEmpty());
    if (name.isEmpty()) {
        QVERIFY(format.Extensions.isEmpty());
        QVERIFY(format.Description.isEmpty());
    }
}

void TestFormatsEnum::rawExtensions()
{
    const QStringList& raw = catalogue->RawExtensions;
    QCOMPARE(raw.size(), 41);
    QCOMPARE(raw.first(), QStringLiteral("3FR"));
    QCOMPARE(raw.last(), QStringLiteral("STI"));
    for (const SFormatRecord& format : catalogue->Rows) {
        if (format.Raw)
            continue;
        for (const QString& extension : format.Extensions.split('/'))
            QVERIFY2(!raw.contains(extension), qPrintable(extension));
    }
}

void TestFormatsEnum::openDialogFilter()
{
    const QString& filter = catalogue->OpenDialogFilter;
    QVERIFY(filter.startsWith(QStringLiteral("Common Formats ( *.AVIF *.BMP *.EPS *.PCT *.PICT *.GIF *.HEIF *.HEIC ")));
    QVERIFY(filter.endsWith(QStringLiteral("STI - Sinar Digital Camera Raw Image (*.STI)")));
    QCOMPARE(filter.count(QStringLiteral(";;All Files (*.*);;")), 1);

    const QStringList entries = filter.split(QStringLiteral(";;"));
    QCOMPARE(entries.size(), 2 + 59);
    QVERIFY(entries.at(0).endsWith(QStringLiteral("*.SRW *.STI )")));
    QCOMPARE(entries.at(1), QStringLiteral("All Files (*.*)"));
    QCOMPARE(entries.at(3), QStringLiteral("BMP - Microsoft Windows bitmap (*.BMP)"));
    QCOMPARE(entries.at(10), QStringLiteral("JPG - Joint Photographic Experts Group JFIF format (*.JPG *.JPEG *.JPE)"));
    QCOMPARE(entries.at(2 + 28 + 18), QStringLiteral("PEF - Pentax\\Samsung Digital Camera Raw Image (*.PEF)"));
    // The common entry lists every extension once, single-spaced.
    QVERIFY(!entries.at(0).contains(QStringLiteral("  ")));
    QCOMPARE(entries.at(0).count(QStringLiteral("*.")), 18 + 13 + 41);
}

QTEST_GUILESS_MAIN(TestFormatsEnum)
#include "tst_formatsenum.moc"

// The work a structure check does is in proportion to the file's size, however the file names
// its tables and chunks: a 2 MB chain of a thousand TIFF pages sharing one strip table of two
// million entries read the table once a page (9-28 s), and a PNG of millions of empty chunks
// read them two calls a chunk (19 s). A TIFF whose pages libtiff reads a long shared table for
// each is refused: an 8.4 MB BigTIFF of 2,000 pages sharing a table of a million strips passed,
// and then its pings and reads read the table for each page, a hundred seconds. Told by the
// bytes, items and reads the check made, not by a clock.
#include "ImageManagerTestSupport.h"
#include "engine/checks/CheckBudget.h"
#include "engine/checks/PngStructure.h"
#include "engine/checks/TiffStructure.h"
#include "support/DeclaredSizes.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

namespace {

// A file as FileStructure opens it, counting the reads the check asks of the system.
class CCountingFile : public QFile
{
public:
    using QFile::QFile;
    qint64 Reads = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        ++Reads;
        return QFile::readData(data, maxSize);
    }
};

struct SVerdict
{
    QString Refusal;
    SCheckWork Work;
    qint64 Reads = 0;
};

SVerdict Check(const QString& path)
{
    CCountingFile in(path);
    SVerdict verdict;
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {QStringLiteral("cannot open"), {}, 0};
    const QByteArray head = in.read(8);
    verdict.Refusal = head.startsWith("\x89PNG") ? PngStructure::Refusal(in, &verdict.Work)
                                                 : TiffStructure::Refusal(in, &verdict.Work);
    verdict.Reads = in.Reads;
    return verdict;
}

// A little-endian TIFF entry whose value fits in four bytes.
QByteArray Entry(quint16 tag, quint16 type, quint32 count, quint32 value)
{
    QByteArray e = DeclaredSizes::LittleEndian16(tag) + DeclaredSizes::LittleEndian16(type)
                   + DeclaredSizes::LittleEndian32(count);
    return e + (type == 3 && count == 1 ? DeclaredSizes::LittleEndian16(quint16(value)) + QByteArray(2, 0)
                                        : DeclaredSizes::LittleEndian32(value));
}

// A chain of `pages` LZW pages of one grey pixel (`rows` rows of one pixel on request, a strip
// a row), each naming a strip table of `entries` byte counts of 2: all the same table, or each
// page's one byte further into the file.
QByteArray PageChain(int pages, quint32 entries, bool shifted, quint32 rows = 1)
{
    const quint32 tableAt = 8;
    QByteArray tiff = QByteArray("II*\0", 4) + DeclaredSizes::LittleEndian32(tableAt + entries + quint32(pages));
    tiff += QByteArray(int(entries) + pages, '\2');
    for (int page = 0; page < pages; ++page) {
        const quint32 at = quint32(tiff.size());
        tiff += DeclaredSizes::LittleEndian16(9);
        tiff += Entry(256, 3, 1, 1) + Entry(257, 4, 1, rows) + Entry(258, 3, 1, 8) + Entry(259, 3, 1, 5)
                + Entry(262, 3, 1, 1) + Entry(273, 4, 1, tableAt) + Entry(277, 3, 1, 1) + Entry(278, 3, 1, 1)
                + Entry(279, 1, entries, tableAt + (shifted ? quint32(page) : 0));
        const quint32 next = page + 1 < pages ? at + 2 + 9 * 12 + 4 : 0;
        tiff += DeclaredSizes::LittleEndian32(next);
    }
    return tiff;
}

// A BigTIFF chain of `pages` LZW pages of `rows` rows of one grey pixel, a strip a row, all
// naming one table of `entries` eight-byte values of 8 as their strip offsets and sizes: each
// strip the 8 bytes after the header.
QByteArray BigPageChain(int pages, quint64 entries, quint32 rows)
{
    const auto u64 = [](quint64 v) {
        QByteArray out(8, 0);
        qToLittleEndian(v, out.data());
        return out;
    };
    const auto entry = [&](quint16 tag, quint16 type, quint64 count, quint64 value) {
        return DeclaredSizes::LittleEndian16(tag) + DeclaredSizes::LittleEndian16(type) + u64(count) + u64(value);
    };
    const quint64 tableAt = 16;
    QByteArray tiff = QByteArray("II+\0\x08\0\0\0", 8) + u64(tableAt + entries * 8);
    tiff += u64(8).repeated(qsizetype(entries));
    for (int page = 0; page < pages; ++page) {
        const quint64 at = quint64(tiff.size());
        tiff += u64(9) + entry(256, 3, 1, 1) + entry(257, 4, 1, rows) + entry(258, 3, 1, 8) + entry(259, 3, 1, 5)
                + entry(262, 3, 1, 1) + entry(273, 16, entries, tableAt) + entry(277, 3, 1, 1) + entry(278, 4, 1, 1)
                + entry(279, 16, entries, tableAt);
        tiff += u64(page + 1 < pages ? at + 8 + 9 * 20 + 8 : 0);
    }
    return tiff;
}

// A PNG of 16 x 16 pixels with `chunks` empty chunks in front of its picture.
QByteArray ManyChunks(int chunks)
{
    const QByteArray header = DeclaredSizes::BigEndian32(16) + DeclaredSizes::BigEndian32(16)
                              + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + DeclaredSizes::PngChunk("IHDR", header)
           + DeclaredSizes::PngChunk("teXt", QByteArray()).repeated(chunks)
           + DeclaredSizes::PngChunk("IDAT", qCompress(QByteArray(16 * 49, 0)).mid(4))
           + DeclaredSizes::PngChunk("IEND", QByteArray());
}

// What a check may do on a file of `size` bytes: a few times the file, and a read of the last
// window past the budget.
qint64 MostWork(qint64 size)
{
    return CCheckBudget(size).Limit() + (256 << 10);
}

}

class TestStructureWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpEngine(); }

    void hostileFilesCostWorkInProportionToTheirSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");    // by the budget
        QTest::addColumn<bool>("fewReads");   // a read of the file for many chunks
        // libtiff reads as many entries of a page's tables as its layout has strips: one each
        // for a page of one row, however long the table.
        QTest::newRow("TIFF, 1,000 pages of one row sharing a table of 2,000,000 entries")
            << PageChain(1000, 2000000, false) << false << false;
        QTest::newRow("TIFF, 10,000 pages of one row sharing a table of 2,000,000 entries")
            << PageChain(10000, 2000000, false) << false << false;
        QTest::newRow("TIFF, 1,000 pages of one row each naming the table a byte further")
            << PageChain(1000, 2000000, true) << false << false;
        // Pages of as many strips as the table has entries read it whole, a page at a time.
        QTest::newRow("TIFF, 1,000 pages of 2,000,000 rows sharing a table of 2,000,000 entries")
            << PageChain(1000, 2000000, false, 2000000) << true << false;
        QTest::newRow("BigTIFF, 2,000 pages of 1,000,000 rows sharing a table of 1,000,000 entries")
            << BigPageChain(2000, 1000000, 1000000) << true << false;
        QTest::newRow("BigTIFF, a page of 1,000,000 rows in a table of 1,000,000 entries")
            << BigPageChain(1, 1000000, 1000000) << false << false;
        QTest::newRow("PNG, 2,000,000 empty chunks") << ManyChunks(2000000) << false << true;
    }
    void hostileFilesCostWorkInProportionToTheirSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QFETCH(bool, fewReads);
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile");
        WriteFile(path, bytes);
        const SVerdict verdict = Check(path);
        const qint64 size = bytes.size();
        QCOMPARE(verdict.Refusal, refused ? CCheckBudget(size).Refusal(bytes.startsWith("\x89PNG") ? "PNG" : "TIFF") : QString());
        QCOMPARE(verdict.Work.FileSize, size);
        QVERIFY2(verdict.Work.BytesRead <= MostWork(size), qPrintable(QString::number(verdict.Work.BytesRead)));
        QVERIFY2(verdict.Work.ItemsVisited <= MostWork(size), qPrintable(QString::number(verdict.Work.ItemsVisited)));
        // A read of a few dozen kilobytes at least, on average, not a call for each chunk.
        if (fewReads)
            QVERIFY2(verdict.Reads <= size / (32 << 10) + 64, qPrintable(QString::number(verdict.Reads)));
        if (!refused)
            QVERIFY2(verdict.Work.BytesRead <= 2 * size, qPrintable(QString::number(verdict.Work.BytesRead)));
    }

    // Real files pass, and their check reads each byte twice at most: the fixture TIFFs and
    // PNGs, and multi-page TIFFs written by ImageMagick.
    void realFilesPassWithinTheirWork_data()
    {
        QTest::addColumn<QString>("path");   // in the fixtures, or made here: "pages:<n>:<compression>"
        QDirIterator photos(TestSupport::dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        int found = 0;
        while (photos.hasNext()) {
            const QString path = photos.next();
            const QString lower = path.toLower();
            if (lower.endsWith(".png") || lower.endsWith(".tif") || lower.endsWith(".tiff")) {
                QTest::newRow(qPrintable(QDir(TestSupport::dataFolder()).relativeFilePath(path))) << path;
                ++found;
            }
        }
        QVERIFY(found >= 2);
        QTest::newRow("TIFF of 40 pages, LZW") << QString("pages:40:%1").arg(int(Magick::LZWCompression));
        QTest::newRow("TIFF of 40 pages, ZIP") << QString("pages:40:%1").arg(int(Magick::ZipCompression));
        QTest::newRow("TIFF of 200 pages, uncompressed") << QString("pages:200:%1").arg(int(Magick::NoCompression));
        QTest::newRow("TIFF of 40 pages, JPEG") << QString("pages:40:%1").arg(int(Magick::JPEGCompression));
    }
    void realFilesPassWithinTheirWork()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        if (path.startsWith("pages:")) {
            const QStringList parts = path.split(':');
            std::vector<Magick::Image> pages;
            for (int i = 0; i < parts[1].toInt(); ++i) {
                pages.emplace_back();
                pages.back().size(Magick::Geometry(size_t(64 + i), size_t(48 + i % 7)));
                pages.back().read(i % 2 ? "gradient:#204080-#f0c020" : "gradient:#f02040-#20f080");
                if (i % 2 == 0)
                    pages.back().addNoise(Magick::GaussianNoise);
                pages.back().compressType(Magick::CompressionType(parts[2].toInt()));
            }
            path = dir.filePath("pages.tif");
            Magick::writeImages(pages.begin(), pages.end(), Encoded(path).constData(), true);
        }
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const SVerdict verdict = Check(path);
        QCOMPARE(verdict.Refusal, QString());
        const qint64 size = QFileInfo(path).size();
        QVERIFY2(verdict.Work.BytesRead <= 2 * size + 4096, qPrintable(QString::number(verdict.Work.BytesRead)));
        QVERIFY2(verdict.Work.ItemsVisited <= size, qPrintable(QString::number(verdict.Work.ItemsVisited)));
    }
};

QTEST_GUILESS_MAIN(TestStructureWork)
#include "tst_structurework.moc"

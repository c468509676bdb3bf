#include "engine_bench_structure.h"

#include "engine/checks/CheckBudget.h"
#include "engine/checks/HeifStructure.h"
#include "engine/checks/PngStructure.h"
#include "engine/checks/TiffStructure.h"

#include <Magick++.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>
#include <functional>
#include <vector>

#include <zlib.h>

namespace {

QByteArray Le16(quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; }
QByteArray Le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; }
QByteArray Be32(quint32 v) { QByteArray b(4, 0); qToBigEndian(v, b.data()); return b; }

// A chain of one-pixel LZW pages that all name one strip table of two million byte counts of
// 2 (the fewest bytes that hold a pixel's code): libtiff reads one entry of it for each.
QByteArray SharedTableChain(int pages)
{
    const quint32 entries = 2000000;
    QByteArray tiff = QByteArray("II*\0", 4) + Le32(8 + entries) + QByteArray(int(entries), '\2');
    const auto entry = [](quint16 tag, quint16 type, quint32 count, quint32 value) {
        return Le16(tag) + Le16(type) + Le32(count) + (type == 3 ? Le16(quint16(value)) + Le16(0) : Le32(value));
    };
    for (int page = 0; page < pages; ++page) {
        const quint32 next = page + 1 < pages ? quint32(tiff.size()) + 2 + 9 * 12 + 4 : 0;
        tiff += Le16(9) + entry(256, 3, 1, 1) + entry(257, 3, 1, 1) + entry(258, 3, 1, 8) + entry(259, 3, 1, 5)
                + entry(262, 3, 1, 1) + entry(273, 4, 1, 8) + entry(277, 3, 1, 1) + entry(278, 3, 1, 1)
                + entry(279, 1, entries, 8) + Le32(next);
    }
    return tiff;
}

QByteArray Le64(quint64 v) { QByteArray b(8, 0); qToLittleEndian(v, b.data()); return b; }

// A BigTIFF chain of pages of a million one-pixel rows, a strip a row, that all name one table
// of a million eight-byte strip offsets and sizes: libtiff reads it whole for each page.
QByteArray BigSharedTableChain(int pages)
{
    const quint64 entries = 1000000;
    QByteArray tiff = QByteArray("II+\0\x08\0\0\0", 8) + Le64(16 + entries * 8) + Le64(8).repeated(qsizetype(entries));
    const auto entry = [](quint16 tag, quint16 type, quint64 count, quint64 value) {
        return Le16(tag) + Le16(type) + Le64(count) + Le64(value);
    };
    for (int page = 0; page < pages; ++page) {
        const quint64 next = page + 1 < pages ? quint64(tiff.size()) + 8 + 9 * 20 + 8 : 0;
        tiff += Le64(9) + entry(256, 3, 1, 1) + entry(257, 4, 1, entries) + entry(258, 3, 1, 8) + entry(259, 3, 1, 5)
                + entry(262, 3, 1, 1) + entry(273, 16, entries, 16) + entry(277, 3, 1, 1) + entry(278, 4, 1, 1)
                + entry(279, 16, entries, 16) + Le64(next);
    }
    return tiff;
}

// A PNG of 16 x 16 pixels behind millions of empty chunks (a chunk of no data is 12 bytes).
QByteArray EmptyChunks(int chunks)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        const QByteArray typed = type + data;
        return Be32(quint32(data.size())) + typed + Be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", Be32(16) + Be32(16) + QByteArray("\x08\x02\0\0\0", 5))
           + chunk("teXt", QByteArray()).repeated(chunks) + chunk("IDAT", qCompress(QByteArray(16 * 49, 0)).mid(4))
           + chunk("IEND", QByteArray());
}

void Save(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

// A photo-like picture of the size, written in the format and compression.
void SavePicture(const QString& path, int width, int height, Magick::CompressionType compression, int pages = 1)
{
    std::vector<Magick::Image> all;
    for (int i = 0; i < pages; ++i) {
        all.emplace_back();
        all.back().size(Magick::Geometry(size_t(width), size_t(height)));
        all.back().read(i % 2 ? "gradient:#204080-#f0c020" : "gradient:#f02040-#20f080");
        if (i % 2 == 0)
            all.back().addNoise(Magick::GaussianNoise);
        all.back().depth(8);
        all.back().compressType(compression);
    }
    Magick::writeImages(all.begin(), all.end(), QFile::encodeName(path).toStdString(), true);
}

// The hostile and real files of up to 50 MB the checks are timed on, made once in `folder`.
QStringList MakeFiles(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    const QList<QPair<QString, std::function<void(const QString&)>>> files = {
        {"chain-1000-pages.tif", [](const QString& p) { Save(p, SharedTableChain(1000)); }},
        {"chain-10000-pages.tif", [](const QString& p) { Save(p, SharedTableChain(10000)); }},
        {"bigtiff-chain-2000-pages.tif", [](const QString& p) { Save(p, BigSharedTableChain(2000)); }},
        {"empty-chunks-4000000.png", [](const QString& p) { Save(p, EmptyChunks(4000000)); }},
        {"photo-4000x3000-uncompressed.tif", [](const QString& p) { SavePicture(p, 4000, 3000, Magick::NoCompression); }},
        {"photo-4000x3000-lzw.tif", [](const QString& p) { SavePicture(p, 4000, 3000, Magick::LZWCompression); }},
        {"photo-4000x3000.png", [](const QString& p) { SavePicture(p, 4000, 3000, Magick::ZipCompression); }},
        {"pages-100-lzw.tif", [](const QString& p) { SavePicture(p, 640, 480, Magick::LZWCompression, 100); }},
    };
    QStringList paths;
    for (const auto& file : files) {
        const QString path = dir.filePath(file.first);
        if (!QFileInfo(path).size())
            file.second(path);
        paths << path;
    }
    return paths;
}

}

// The PNG, TIFF and HEIF structure checks on each file, as the readers open it: the verdict, the
// time and the work the check did against the file's size.
int EngineBenchStructure::TimeChecks(const QString& folder, QStringList files)
{
    files = MakeFiles(folder) + files;
    std::printf("%-40s %9s %9s %7s %11s  %s\n", "file", "MB", "ms", "read/x", "items", "verdict");
    int failures = 0;
    for (const QString& path : files) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            std::printf("%-40s cannot be opened\n", qPrintable(QFileInfo(path).fileName().left(40)));
            ++failures;
            continue;
        }
        const QByteArray head = in.read(8);
        SCheckWork work;
        QElapsedTimer clock;
        clock.start();
        const QString refusal = head.startsWith("\x89PNG")    ? PngStructure::Refusal(in, &work)
                                : head.mid(4, 4) == "ftyp" ? HeifStructure::Refusal(in, &work)
                                                           : TiffStructure::Refusal(in, &work);
        const double ms = clock.nsecsElapsed() / 1e6;
        const double size = double(std::max<qint64>(work.FileSize, 1));
        std::printf("%-40s %9.1f %9.1f %7.2f %11lld  %s\n", qPrintable(QFileInfo(path).fileName().left(40)),
                    work.FileSize / 1e6, ms, work.BytesRead / size, static_cast<long long>(work.ItemsVisited),
                    refusal.isEmpty() ? "passed" : qPrintable(refusal));
    }
    std::printf("(read/x: bytes the check read over the file's size)\n");
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}

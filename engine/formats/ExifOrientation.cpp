#include "engine/formats/ExifOrientation.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;
constexpr quint16 LongType = 4;
constexpr quint16 SignedShortType = 8;

// Where the Orientation entry of IFD0 starts, with the TIFF header's offset and byte order.
struct SEntry
{
    qsizetype At = -1;
    qsizetype Tiff = 0;
    bool BigEndian = false;
};

quint16 Short(const QByteArray& b, qsizetype at, bool big)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return big ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
}

quint32 Long(const QByteArray& b, qsizetype at, bool big)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

const QByteArray ExifHeader = QByteArrayLiteral("Exif\0\0");

SEntry Find(const QByteArray& block)
{
    SEntry entry;
    if (block.startsWith(ExifHeader))
        entry.Tiff = ExifHeader.size();
    const qsizetype t = entry.Tiff;
    if (block.size() < t + 8)
        return entry;
    if (block.mid(t, 4) == QByteArrayLiteral("MM\0*"))
        entry.BigEndian = true;
    else if (block.mid(t, 4) != QByteArrayLiteral("II*\0"))
        return entry;
    const qint64 ifd = t + qint64(Long(block, t + 4, entry.BigEndian));
    if (ifd + 2 > block.size())
        return entry;
    const int count = Short(block, ifd, entry.BigEndian);
    for (int i = 0; i < count; ++i) {
        const qint64 at = ifd + 2 + qint64(i) * 12;
        if (at + 12 > block.size())
            break;
        if (Short(block, at, entry.BigEndian) == OrientationTag) {
            entry.At = at;
            break;
        }
    }
    return entry;
}

}

int ExifOrientation::Read(const QByteArray& block)
{
    const SEntry entry = Find(block);
    if (entry.At < 0)
        return 0;
    const bool big = entry.BigEndian;
    // One value, held in the entry itself: a tag of several values (or of a count that points
    // elsewhere) is no orientation, as it is none to ImageMagick's read when its count is absurd.
    if (Long(block, entry.At + 4, big) != 1)
        return 0;
    quint32 value = 0;
    switch (Short(block, entry.At + 2, big)) {
    case ShortType:
    case SignedShortType:   // ImageMagick's read turns by it as by a SHORT
        value = Short(block, entry.At + 8, big);
        break;
    case LongType:   // written so by some tools; ImageMagick's read turns by it too
        value = Long(block, entry.At + 8, big);
        break;
    default:
        return 0;
    }
    return value >= 1 && value <= 8 ? int(value) : 0;
}

bool ExifOrientation::HasTag(const QByteArray& block)
{
    return Find(block).At >= 0;
}

QByteArray ExifOrientation::WithOrientation(const QByteArray& block, int orientation)
{
    QByteArray fixed = block;
    // Further "Exif\0\0" headers in front of the TIFF header hide the tag from the rule, not
    // from readers that skip a header wherever they find one: without them, the tag they find
    // is the one written here.
    const qsizetype own = block.startsWith(ExifHeader) ? ExifHeader.size() : 0;
    qsizetype further = 0;
    while (block.mid(own + further, ExifHeader.size()) == ExifHeader)
        further += ExifHeader.size();
    if (further > 0 && Find(block.left(own) + block.mid(own + further)).At >= 0)
        fixed = block.left(own) + block.mid(own + further);
    const SEntry entry = Find(fixed);
    if (entry.At < 0)
        return block;
    auto* p = reinterpret_cast<uchar*>(fixed.data()) + entry.At;
    const bool big = entry.BigEndian;
    const auto putShort = [big](uchar* at, quint16 v) {
        big ? qToBigEndian(v, at) : qToLittleEndian(v, at);
    };
    const auto putLong = [big](uchar* at, quint32 v) {
        big ? qToBigEndian(v, at) : qToLittleEndian(v, at);
    };
    putShort(p + 2, ShortType);
    putLong(p + 4, 1);
    std::memset(p + 8, 0, 4);
    putShort(p + 8, quint16(orientation));
    return fixed;
}

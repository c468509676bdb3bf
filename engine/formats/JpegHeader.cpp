#include "engine/formats/JpegHeader.h"

#include "engine/formats/ExifOrientation.h"

#include <QBuffer>
#include <QFile>

#include <cmath>

namespace {

// A header that goes on longer than this is left to ImageMagick.
constexpr qint64 MaxHeaderBytes = 4 << 20;

bool ReadExact(QIODevice& in, char* into, qint64 size)
{
    return in.read(into, size) == size;
}

// ImageMagick's name for an APPn block and the part of it that it keeps.
JpegHeader::SAppProfile AppProfile(int marker, QByteArray payload)
{
    JpegHeader::SAppProfile profile{"APP" + QByteArray::number(marker), payload};
    if (marker != 1)
        return profile;
    if (payload.size() > 4 && payload.left(4).toLower() == "exif")
        profile.Name = "exif";
    if (payload.size() > 5 && payload.left(5).toLower() == "http:") {
        // XMP: the namespace up to its terminating zero goes.
        const int end = payload.indexOf('\0');
        if (end >= 0) {
            profile.Data = payload.mid(end + 1);
            profile.Name = "xmp";
        }
    }
    return profile;
}

// Takes an APP1 block ImageMagick keeps as "exif" into exif; false when it is a second one (how
// several blocks combine is ImageMagick's to say) or lacks the header the orientation is read
// behind.
bool TakeExif(const JpegHeader::SAppProfile& profile, QByteArray& exif)
{
    if (profile.Name != "exif")
        return true;
    if (!exif.isEmpty() || !profile.Data.startsWith(QByteArrayLiteral("Exif\0\0")))
        return false;
    exif = profile.Data;
    return true;
}

bool KeptAsAppProfile(int marker)
{
    return marker >= 0xE1 && marker <= 0xEF && marker != 0xE2 && marker != 0xED && marker != 0xEE;
}

// Walks the markers between the frame header and the picture data, collecting what the
// frame walk did not see (an EXIF block among it). Leaves AppProfilesKnown false when the walk
// does not end at them.
void ReadRestOfHeader(QIODevice& in, JpegHeader::SInfo& info, QByteArray& exif)
{
    while (in.pos() < MaxHeaderBytes) {
        char byte = 0;
        if (!ReadExact(in, &byte, 1) || uchar(byte) != 0xFF)
            return;
        do {
            if (!ReadExact(in, &byte, 1))
                return;
        } while (uchar(byte) == 0xFF);
        const int marker = uchar(byte);
        if (marker == 0xDA) {
            info.AppProfilesKnown = true;
            return;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9))
            return;
        uchar lengthBytes[2];
        if (!ReadExact(in, reinterpret_cast<char*>(lengthBytes), 2))
            return;
        const int length = (lengthBytes[0] << 8) | lengthBytes[1];
        if (length < 2)
            return;
        if (marker == 0xED)
            info.PhotoshopBlock = true;
        if (KeptAsAppProfile(marker) && length > 2) {
            const QByteArray payload = in.read(length - 2);
            if (payload.size() != length - 2)
                return;
            info.AppProfiles.append(AppProfile(marker - 0xE0, payload));
            if (!TakeExif(info.AppProfiles.last(), exif))
                return;
        } else if (!in.seek(in.pos() + length - 2)) {
            return;
        }
    }
}

}

bool JpegHeader::Read(const QByteArray& file, SInfo& info)
{
    info = SInfo();
    QFile in(QFile::decodeName(file));
    return in.open(QIODevice::ReadOnly) && ReadFrom(in, info);
}

bool JpegHeader::ReadBytes(const QByteArray& bytes, SInfo& info)
{
    info = SInfo();
    QByteArray view = QByteArray::fromRawData(bytes.constData(), bytes.size());
    QBuffer in(&view);
    return in.open(QIODevice::ReadOnly) && ReadFrom(in, info);
}

bool JpegHeader::ReadFrom(QIODevice& in, SInfo& info)
{
    char soi[3];
    if (!ReadExact(in, soi, 3) || uchar(soi[0]) != 0xFF || uchar(soi[1]) != 0xD8 || uchar(soi[2]) != 0xFF)
        return false;
    in.seek(2);
    QByteArray exif;
    while (in.pos() < MaxHeaderBytes) {
        char byte = 0;
        if (!ReadExact(in, &byte, 1) || uchar(byte) != 0xFF)
            return false;
        // Fill bytes may stand before a marker.
        do {
            if (!ReadExact(in, &byte, 1))
                return false;
        } while (uchar(byte) == 0xFF);
        const int marker = uchar(byte);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;   // markers without a length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return false;   // no frame header before the picture data
        uchar lengthBytes[2];
        if (!ReadExact(in, reinterpret_cast<char*>(lengthBytes), 2))
            return false;
        const int length = (lengthBytes[0] << 8) | lengthBytes[1];
        if (length < 2)
            return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                           && marker != 0xCC;
        if (frame) {
            // Baseline, extended and progressive, Huffman or arithmetic; lossless and
            // hierarchical frames go to ImageMagick.
            if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2 && marker != 0xC9 && marker != 0xCA)
                return false;
            uchar sof[6];
            if (length < 8 || !ReadExact(in, reinterpret_cast<char*>(sof), 6))
                return false;
            info.Height = (sof[1] << 8) | sof[2];
            info.Width = (sof[3] << 8) | sof[4];
            info.Components = sof[5];
            if (info.Width == 0 || info.Height == 0
                || (info.Components != 1 && info.Components != 3 && info.Components != 4))
                return false;
            // The orientation is the EXIF block's among every block up to the picture data, as
            // the whole read takes it (ReadOrientation): a header not read that far leaves it
            // unknown.
            if (!in.seek(in.pos() + length - 8))
                return false;
            ReadRestOfHeader(in, info, exif);
            if (!info.AppProfilesKnown)
                return false;
            info.Orientation = ExifOrientation::Read(exif);
            return true;
        }
        const qint64 next = in.pos() + length - 2;
        if (marker == 0xED)
            info.PhotoshopBlock = true;
        if (KeptAsAppProfile(marker) && length > 2) {
            const QByteArray payload = in.read(length - 2);
            if (payload.size() != length - 2)
                return false;
            info.AppProfiles.append(AppProfile(marker - 0xE0, payload));
            if (!TakeExif(info.AppProfiles.last(), exif))
                return false;
        }
        if (!in.seek(next))
            return false;
    }
    return false;
}

QSize JpegHeader::ScaledSize(const QSize& full, const QSize& hint)
{
    if (!hint.isValid() || hint.isEmpty() || full.isEmpty())
        return full;
    // ImageMagick asks libjpeg for 1/n, n the whole factor by which the picture is larger than
    // the hint; libjpeg decodes at the smallest m/8 at least that large, sizes rounded up.
    double factor = double(full.width()) / hint.width();
    factor = std::min(factor, double(full.height()) / hint.height());
    const unsigned denominator = factor >= 1.0 ? unsigned(factor) : 0u;
    if (denominator <= 1)
        return full;
    int eighths = 1;
    while (eighths < 8 && 8u > denominator * unsigned(eighths))
        ++eighths;
    auto scaled = [eighths](int side) { return int((qint64(side) * eighths + 7) / 8); };
    return QSize(scaled(full.width()), scaled(full.height()));
}

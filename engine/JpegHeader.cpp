#include "engine/JpegHeader.h"

#include <QFile>

#include <libexif/exif-data.h>

#include <cmath>

namespace {

// A header that goes on longer than this is left to ImageMagick.
constexpr qint64 MaxHeaderBytes = 4 << 20;

bool ReadExact(QFile& in, char* into, qint64 size)
{
    return in.read(into, size) == size;
}

int Orientation(const QByteArray& app1)
{
    ExifData* data = exif_data_new();
    if (!data)
        return 0;
    // Only the tag is wanted: the maker note stays uninterpreted.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data, EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_load_data(data, reinterpret_cast<const unsigned char*>(app1.constData()),
                        unsigned(app1.size()));
    int orientation = 0;
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry && entry->data && entry->components >= 1) {
        const ExifByteOrder order = exif_data_get_byte_order(data);
        if (entry->format == EXIF_FORMAT_SHORT && entry->size >= 2)
            orientation = exif_get_short(entry->data, order);
        else if (entry->format == EXIF_FORMAT_LONG && entry->size >= 4)
            orientation = int(exif_get_long(entry->data, order));
    }
    exif_data_unref(data);
    return orientation;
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

bool KeptAsAppProfile(int marker)
{
    return marker >= 0xE1 && marker <= 0xEF && marker != 0xE2 && marker != 0xED && marker != 0xEE;
}

// Walks the markers between the frame header and the picture data, collecting what the
// frame walk did not see. Leaves AppProfilesKnown false when the walk does not end at them.
void ReadRestOfHeader(QFile& in, JpegHeader::SInfo& info)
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
    if (!in.open(QIODevice::ReadOnly))
        return false;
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
            if (!exif.isEmpty())
                info.Orientation = Orientation(exif);
            if (!in.seek(in.pos() + length - 8))
                return true;
            ReadRestOfHeader(in, info);
            return true;
        }
        const qint64 next = in.pos() + length - 2;
        if (marker == 0xED)
            info.PhotoshopBlock = true;
        if (KeptAsAppProfile(marker) && length > 2) {
            const QByteArray payload = in.read(length - 2);
            if (payload.size() != length - 2)
                return false;
            if (marker == 0xE1 && length >= 8 && payload.startsWith(QByteArray("Exif\0\0", 6))) {
                if (!exif.isEmpty())
                    return false;   // how several blocks combine is ImageMagick's to say
                exif = payload;
            }
            info.AppProfiles.append(AppProfile(marker - 0xE0, payload));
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

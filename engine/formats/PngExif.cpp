#include "engine/formats/PngExif.h"

#include "engine/formats/PhotoSnapshot.h"

#include <QBuffer>
#include <QtEndian>
#include <Magick++.h>

#include <cstring>

namespace {

// Larger chunks are no EXIF block a camera or phone writes.
constexpr quint32 MaxExifBytes = 4 << 20;

const QByteArray ExifHeader = QByteArrayLiteral("Exif\0\0");

}

QByteArray PngExif::Read(const QByteArray& file)
{
    // The bytes the picture was decoded from.
    const PhotoSnapshotPtr bytes = PhotoSnapshot::Of(file);
    if (!bytes->Ok())
        return {};
    QByteArray view = QByteArray::fromRawData(bytes->Bytes.constData(), bytes->Bytes.size());
    QBuffer in(&view);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    if (in.read(8) != QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return {};
    // Chunk after chunk up to the end: length, type, data, checksum. The picture data is
    // skipped, not read.
    for (;;) {
        const QByteArray head = in.read(8);
        if (head.size() != 8)
            return {};
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4);
        if (length > 0x7FFFFFFFu || type == "IEND")
            return {};
        if (type == "eXIf") {
            if (length > MaxExifBytes)
                return {};
            QByteArray data = in.read(length);
            if (data.size() != qsizetype(length))
                return {};
            // Some writers put the header a JPEG's APP1 block starts with in front of it too.
            if (data.startsWith(ExifHeader))
                data.remove(0, ExifHeader.size());
            return data;
        }
        if (!in.seek(in.pos() + qint64(length) + 4))
            return {};
    }
}

void PngExif::Take(MagickCore::_Image* image, const QByteArray& file)
{
    if (!image || std::strcmp(image->magick, "PNG") != 0)
        return;
    const QByteArray tiff = Read(file);
    if (tiff.isEmpty())
        return;
    // ImageMagick keeps an EXIF block behind the header its JPEG reader finds it under.
    const QByteArray block = ExifHeader + tiff;
    MagickCore::StringInfo* profile = MagickCore::BlobToStringInfo(block.constData(), size_t(block.size()));
    if (!profile)
        return;
    MagickCore::SetImageProfile(image, "exif", profile);
    MagickCore::DestroyStringInfo(profile);
}

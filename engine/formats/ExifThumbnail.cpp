#include "engine/formats/ExifThumbnail.h"

#include "engine/formats/ExifOrientation.h"
#include "engine/formats/JpegHeader.h"
#include "model/Utils.h"
#include "platform/FileNames.h"

#include <Magick++.h>
#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {
const uint8_t emptyBytes[1] = {0};
}

CExifThumbReader::CExifThumbReader() = default;

CExifThumbReader::~CExifThumbReader()
{
    Clear();
}

void CExifThumbReader::Clear()
{
    if (exif)
        exif_data_unref(exif);
    exif = nullptr;
    width = height = orientation = 0;
}

bool CExifThumbReader::Load(const QString& path)
{
    Clear();
    const QByteArray name = QFile::encodeName(path);
    // Only the absolute path of an existing regular file is opened; the bytes are read here
    // and handed to libexif, so the name never reaches a library.
    QFile file(QFileInfo(path).absoluteFilePath());
    if (path.isEmpty() || path.size() >= 512 || !QFileInfo(path).isFile()
        || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "can't open '%s'\n", qUtf8Printable(Platform::ReadableName(name)));
        return false;
    }
    // libexif's loader also takes bare EXIF blocks, so the JPEG marker is checked here.
    const QByteArray head = file.read(2);
    if (head.size() != 2 || uint8_t(head[0]) != 0xFF || uint8_t(head[1]) != 0xD8) {
        std::fprintf(stderr, "Not JPEG: %s\n", qUtf8Printable(Platform::ReadableName(name)));
        return false;
    }
    ExifLoader* loader = exif_loader_new();
    if (!loader)
        return false;
    // The loader walks the markers and stops after the EXIF block (or at the image data).
    bool more = exif_loader_write(loader, reinterpret_cast<unsigned char*>(const_cast<char*>(head.data())), 2) != 0;
    while (more) {
        const QByteArray chunk = file.read(16384);
        if (chunk.isEmpty())
            break;
        more = exif_loader_write(loader, reinterpret_cast<unsigned char*>(const_cast<char*>(chunk.data())),
                                 unsigned(chunk.size())) != 0;
    }
    file.close();
    exif = exif_loader_get_data(loader);
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    exif_loader_get_buf(loader, &block, &blockSize);
    // The orientation the photo's read turns it by (the header's, else the block's by the same rule).
    JpegHeader::SInfo header;
    orientation = JpegHeader::Read(QFile::encodeName(QFileInfo(path).absoluteFilePath()), header)
                      ? header.Orientation
                      : ExifOrientation::Read(QByteArray(reinterpret_cast<const char*>(block), int(blockSize)));
    exif_loader_unref(loader);
    if (!exif) {
        orientation = 0;
        return false;
    }

    if (!exif->data || exif->size < 4 || exif->data[0] != 0xFF || exif->data[1] != 0xD8) {
        exif_data_unref(exif);
        exif = nullptr;
        return false;
    }
    try {
        // The coder is fixed: the bytes come from the file and must not pick one themselves.
        Magick::Blob blob(exif->data, exif->size);
        Magick::Image thumb;
        thumb.quiet(true);  // a warning still leaves a usable picture
        thumb.magick("JPEG");
        thumb.read(blob);
        width = int32_t(thumb.columns());
        height = int32_t(thumb.rows());
    } catch (const Magick::Exception& e) {
        LogDebug("! ExifThumbReader", QString::fromLocal8Bit(e.what()));
        width = height = 0;
    }
    if (width <= 0 || height <= 0) {
        exif_data_unref(exif);
        exif = nullptr;
        width = height = 0;
        return false;
    }
    return true;
}

uint32_t CExifThumbReader::GetThumbnailSize() const
{
    return exif && exif->data ? uint32_t(exif->size) : 0;
}

const uint8_t* CExifThumbReader::GetThumbnailData() const
{
    return exif && exif->data ? exif->data : emptyBytes;
}

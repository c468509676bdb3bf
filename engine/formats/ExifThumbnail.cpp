#include "engine/formats/ExifThumbnail.h"

#include "engine/formats/ExifOrientation.h"
#include "engine/formats/JpegHead.h"
#include "engine/formats/PhotoSnapshot.h"
#include "model/Utils.h"
#include "platform/FileNames.h"

#include <Magick++.h>
#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {
const uint8_t emptyBytes[1] = {0};
// libexif's loader takes the bytes in pieces, and says when it has what it needs.
constexpr qsizetype LoaderPieceBytes = 16384;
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
    // Only the absolute path of an existing regular file is read, through a descriptor of our
    // own; libexif is handed the bytes, so the name never reaches a library.
    if (path.isEmpty() || path.size() >= 512 || !QFileInfo(path).isFile()) {
        std::fprintf(stderr, "can't open '%s'\n", qUtf8Printable(Platform::ReadableName(name)));
        return false;
    }
    // The thumbnail and the orientation it is turned by come from one version of the file's
    // head: the markers up to the picture data, read further only for a longer header.
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const JpegHead::SHead read = JpegHead::Read(file);
    const PhotoSnapshotPtr& head = read.Snapshot;
    const JpegHeader::SInfo& header = read.Header;
    const bool headerRead = read.HeaderRead;
    if (!head->Ok()) {
        std::fprintf(stderr, "can't open '%s'\n", qUtf8Printable(Platform::ReadableName(name)));
        return false;
    }
    // libexif's loader also takes bare EXIF blocks, so the JPEG marker is checked here.
    const QByteArray& bytes = head->Bytes;
    if (bytes.size() < 2 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xD8) {
        std::fprintf(stderr, "Not JPEG: %s\n", qUtf8Printable(Platform::ReadableName(name)));
        return false;
    }
    ExifLoader* loader = exif_loader_new();
    if (!loader)
        return false;
    // The loader walks the markers and stops after the EXIF block (or at the image data).
    bool more = true;
    for (qsizetype at = 0; more && at < bytes.size(); at += LoaderPieceBytes) {
        const qsizetype piece = std::min<qsizetype>(LoaderPieceBytes, bytes.size() - at);
        more = exif_loader_write(loader, reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData() + at)),
                                 unsigned(piece)) != 0;
    }
    exif = exif_loader_get_data(loader);
    const unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    exif_loader_get_buf(loader, &block, &blockSize);
    // The orientation the photo's read turns it by (the header's, else the block's by the same rule).
    orientation = headerRead ? header.Orientation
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

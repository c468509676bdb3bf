#include "engine/formats/ImageWriter.h"

#include "engine/formats/ExifOrientation.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>
#include <QHash>

#include <libexif/exif-data.h>
#include <libexif/exif-entry.h>

#include <cstdlib>
#include <cstring>

QString ImageWriter::CoderForExtension(const QString& extension)
{
    static const QHash<QString, QString> coders = {
        {"AVIF", "AVIF"}, {"BMP", "BMP"},   {"EPS", "EPS"},   {"PCT", "PICT"},
        {"PICT", "PICT"}, {"GIF", "GIF"},   {"HEIF", "HEIC"}, {"HEIC", "HEIC"},
        {"JP2", "JP2"},   {"JPT", "J2K"},   {"JPC", "J2K"},   {"J2C", "J2K"},
        {"J2K", "J2K"},   {"JPG", "JPEG"},  {"JPEG", "JPEG"}, {"JPE", "JPEG"},
        {"PCX", "PCX"},   {"PDF", "PDF"},   {"PDP", "PDF"},   {"PNG", "PNG"},
        {"PSD", "PSD"},   {"PDD", "PSD"},   {"SGI", "SGI"},   {"TGA", "TGA"},
        {"ICB", "TGA"},   {"VDA", "TGA"},   {"VST", "TGA"},   {"TIF", "TIFF"},
        {"TIFF", "TIFF"}, {"WBMP", "WBMP"}, {"WEBP", "WEBP"},
    };
    return coders.value(extension.toUpper());
}

bool ImageWriter::CoderHoldsFrames(const QString& coder)
{
    static const QStringList multi = {"TIFF", "PDF", "GIF", "PSD", "EPS"};
    return multi.contains(coder);
}

bool ImageWriter::SaveBytes(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        LogDebug("ImageWriter::SaveBytes", "! nothing encoded for " + path);
        return false;
    }
    QString why;
    if (!Platform::WriteFileAtomically(path, bytes, &why)) {
        LogDebug("ImageWriter::SaveBytes", "! " + why);
        return false;
    }
    return true;
}

// The encoded bytes without a copy: the blob outlives every use of the array.
static QByteArray BlobBytes(const Magick::Blob& blob)
{
    return QByteArray::fromRawData(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
}

ImageWriter::SEncodedFile ImageWriter::WriteEncoded(const QString& path, const QByteArray& bytes)
{
    auto file = std::make_shared<Platform::CAtomicFile>(path);
    // Parked until its save: the pages of a large document wait there without a descriptor each.
    if (bytes.isEmpty() || !file->Open() || !file->Write(bytes) || !file->Park())
        file->Cancel();   // a part on a full disk takes no room while the batch goes on
    return {path, std::move(file)};
}

bool ImageWriter::SaveEncoded(const SEncodedFile& file)
{
    if (!file.File) {
        LogDebug("ImageWriter::SaveBytes", "! nothing encoded for " + file.Path);
        return false;
    }
    if (!file.File->Commit()) {
        const QString why = file.File->ErrorString();
        LogDebug("ImageWriter::SaveBytes", "! " + (why.isEmpty() ? "nothing encoded for " + file.Path : why));
        return false;
    }
    return true;
}

// Saves the encoded bytes now, or writes them for a later save and hands them over in keep.
static bool SaveOrKeep(const QString& path, const Magick::Blob& blob,
                       std::vector<ImageWriter::SEncodedFile>* keep)
{
    if (!keep)
        return ImageWriter::SaveBytes(path, BlobBytes(blob));
    if (blob.length() == 0) {
        LogDebug("ImageWriter::SaveBytes", "! nothing encoded for " + path);
        return false;
    }
    keep->push_back(ImageWriter::WriteEncoded(path, BlobBytes(blob)));
    return true;
}

bool ImageWriter::WriteImage(Magick::Image& image, const QString& coder, const QString& path,
                             std::vector<SEncodedFile>* keep)
{
    if (coder.isEmpty())
        return false;
    Magick::Blob blob;
    image.magick(coder.toStdString());
    image.write(&blob);
    return SaveOrKeep(path, blob, keep);
}

bool ImageWriter::WriteFrames(std::vector<Magick::Image>& frames, const QString& coder,
                              const QString& path, std::vector<SEncodedFile>* keep)
{
    if (coder.isEmpty() || frames.empty())
        return false;
    for (Magick::Image& frame : frames)
        frame.magick(coder.toStdString());
    Magick::Blob blob;
    Magick::writeImages(frames.begin(), frames.end(), &blob, true);
    return SaveOrKeep(path, blob, keep);
}

QString ImageWriter::PageFileName(const QString& path, int index)
{
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    if (dot <= slash)
        return path + "-" + QString::number(index);
    return path.left(dot) + "-" + QString::number(index) + path.mid(dot);
}

void ImageWriter::SetExifSoftware(Magick::Image& image, const QString& software)
{
    Magick::Blob old;
    try {
        old = image.profile("EXIF");
    } catch (const std::exception&) {
    }
    ExifData* data = nullptr;
    if (old.length() > 0)
        data = exif_data_new_from_data(static_cast<const unsigned char*>(old.data()),
                                       unsigned(old.length()));
    if (!data)
        data = exif_data_new();
    if (!data)
        return;
    // Keep what the camera wrote as it is; only Software changes.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);

    ExifContent* ifd0 = data->ifd[EXIF_IFD_0];
    ExifEntry* entry = exif_content_get_entry(ifd0, EXIF_TAG_SOFTWARE);
    if (entry)
        exif_content_remove_entry(ifd0, entry);
    entry = exif_entry_new();
    if (entry) {
        const QByteArray text = software.toLatin1();
        entry->tag = EXIF_TAG_SOFTWARE;
        entry->format = EXIF_FORMAT_ASCII;
        entry->components = unsigned(text.size() + 1);
        entry->size = entry->components;
        entry->data = static_cast<unsigned char*>(calloc(1, entry->size));
        if (entry->data) {
            memcpy(entry->data, text.constData(), size_t(text.size()));
            exif_content_add_entry(ifd0, entry);
        }
        exif_entry_unref(entry);
    }

    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &bytes, &length);
    exif_data_unref(data);
    if (bytes && length > 0) {
        try {
            image.profile("EXIF", Magick::Blob(bytes, length));
        } catch (const std::exception&) {
        }
    }
    free(bytes);
}

void ImageWriter::SetWellFormedOrientation(Magick::Image& image)
{
    Magick::Blob old;
    try {
        old = image.profile("EXIF");
    } catch (const std::exception&) {
        return;
    }
    if (old.length() == 0)
        return;
    const QByteArray block(static_cast<const char*>(old.data()), qsizetype(old.length()));
    // The pixels are as the image's orientation says; an image of none keeps the block's (an
    // image not read from this file's pixels), and with neither the photo is as stored: 1.
    int orientation = int(image.orientation());
    if (orientation < 1 || orientation > 8)
        orientation = ExifOrientation::Read(block);
    if (orientation < 1 || orientation > 8)
        orientation = 1;
    const QByteArray fixed = ExifOrientation::WithOrientation(block, orientation);
    // ImageMagick's write puts the image's orientation into the tag again.
    if (int(image.orientation()) != orientation && ExifOrientation::HasTag(fixed))
        image.orientation(Magick::OrientationType(orientation));
    if (fixed == block)
        return;
    try {
        image.profile("EXIF", Magick::Blob(fixed.constData(), size_t(fixed.size())));
    } catch (const std::exception&) {
    }
}

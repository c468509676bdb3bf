#pragma once
#include <Magick++.h>
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace Platform {
class CAtomicFile;
}

// Writing images to exact paths. ImageMagick encodes into memory with the coder chosen from the
// output extension; the bytes then go to the exact path through a temporary file renamed over
// it, so a name is never interpreted ("%d", "coder:"), a failed or short write (a full disk)
// leaves no half-written file and keeps an existing one, and a symbolic link at the path is
// replaced, never written through.
namespace ImageWriter {

// ImageMagick coder for an output extension of the format catalogue ("JPG" -> "JPEG",
// "HEIF" -> "HEIC", "JPT" -> "J2K"); empty when the extension is not writable.
QString CoderForExtension(const QString& extension);
// The coder stores several frames in one file (TIFF, PDF, GIF ...).
bool CoderHoldsFrames(const QString& coder);

// An encoded file already written under a hidden temporary name beside Path (no sync yet, so
// the writer does not wait on the disk, and the encoded bytes are freed at once); SaveEncoded,
// on any thread, syncs it and gives it its name. A write that failed (a full disk) has already
// removed its temporary file and is reported by SaveEncoded. Dropped unsaved, it is removed.
struct SEncodedFile
{
    QString Path;
    std::shared_ptr<Platform::CAtomicFile> File;
};

// Saves bytes atomically; false (and a trace line) on any failure.
bool SaveBytes(const QString& path, const QByteArray& bytes);
// Writes bytes under a temporary name beside path, for SaveEncoded.
SEncodedFile WriteEncoded(const QString& path, const QByteArray& bytes);
// Syncs the file and renames it over its path; false (and a trace line) on any failure, the
// older file under the name then kept.
bool SaveEncoded(const SEncodedFile& file);

// Encodes one image with the coder and saves it; with keep, writes it under a temporary name
// and hands it over in keep instead (see SEncodedFile).
bool WriteImage(Magick::Image& image, const QString& coder, const QString& path,
                std::vector<SEncodedFile>* keep = nullptr);
// Encodes the pages into one multi-frame file and saves it (or hands it over in keep).
bool WriteFrames(std::vector<Magick::Image>& frames, const QString& coder, const QString& path,
                 std::vector<SEncodedFile>* keep = nullptr);

// The file name of page `index` when pages go to separate files: "-index" between the base
// name and the extension ("out.tif" -> "out-1.tif"), as ImageMagick names them.
QString PageFileName(const QString& path, int index);

// Sets IFD0 Software in the image's EXIF block (made when the image has none), so that JPEG
// files carry it; ImageMagick itself keeps the attribute only in PNG-like text chunks.
void SetExifSoftware(Magick::Image& image, const QString& software);

// Makes the Orientation tag of the image's EXIF block one SHORT holding the image's orientation
// (1 when neither the image nor the block has one from 1 to 8). ImageMagick's write puts the
// orientation into the tag's bytes as they are: a tag stored with two values would come out as
// "1 0".
void SetWellFormedOrientation(Magick::Image& image);

}

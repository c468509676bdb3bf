#pragma once
#include "engine/formats/JpegHeader.h"
#include "engine/formats/PhotoSnapshot.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// Paths reach ImageMagick, LibRaw or libexif only as the absolute path of an existing regular
// file: a relative "coder:" name, a directory, a FIFO or a device never steers a library.
namespace MagickCore {
struct _Image;
struct _ImageInfo;
struct _ExceptionInfo;
}
namespace Magick {
class Image;
}

namespace ImageInput {

// The absolute path of an existing regular file (symbolic links followed), encoded for the
// C libraries; empty when the path is anything else, when its bytes cannot be read whole as
// one version (PhotoSnapshot: "changed while it was read", "not found", the system's reason), when Ghostscript already failed on
// this very file (see NoteGhostscriptFailure), or when a size the file declares would make a
// decoder allocate more than the file holds (FileStructure). Every read and ping of a photo,
// logo, frame or texture takes its path from here. A file refused for what it is (not for
// where it is) says why in *refusal, in plain words.
QByteArray SafeInputPath(const QString& path, QString* refusal = nullptr);

// The absolute path (symbolic links not resolved), encoded for the C libraries: the name a
// photo's snapshot is kept under.
QByteArray EncodedPath(const QString& path);

// The bytes every decoder is given for file (a path from SafeInputPath): the snapshot a
// PhotoSnapshot::CHold keeps on this thread, else one read now.
PhotoSnapshotPtr Snapshot(const QByteArray& file);

// ImageMagick's read (or ping) of file's snapshot with the settings in info (its file name is
// set to file, so that a format told by the extension alone is found as before); formats
// ImageMagick cannot read from memory go through a temporary file of its own. Null, with
// the reason in exception, when the snapshot has no bytes.
MagickCore::_Image* ReadSnapshot(MagickCore::_ImageInfo* info, const QByteArray& file, bool ping,
                                 MagickCore::_ExceptionInfo* exception);
// The same read of bytes made from file's snapshot (a part of it), whose pictures take the
// times of the file as it stood: identity.
MagickCore::_Image* ReadBytes(MagickCore::_ImageInfo* info, const QByteArray& file, const QByteArray& bytes,
                              const Platform::SFileIdentity& identity, bool ping,
                              MagickCore::_ExceptionInfo* exception);
// The same for a Magick++ image, as its read(path) or ping(path) would: the settings already
// made on image apply, only the first picture is kept, and a warning or error is thrown after.
void ReadSnapshot(Magick::Image& image, const QByteArray& file, bool ping);

// True when ImageMagick reads the file (by its first bytes, else by its extension) through
// Ghostscript: PDF, EPS and PostScript documents.
bool RendersWithGhostscript(const QByteArray& file);

// ImageMagick renders those with Ghostscript, which our delegates stop after a time limit. A
// document it failed on (a "{ } loop" program, or one it cannot render) would only keep the
// next read waiting as long again, so the reads of this process refuse it from then on; a file
// changed since (size or modification time) is tried afresh. Call after any failed ping or read;
// files that are no Ghostscript documents are not noted. True when the file was noted.
bool NoteGhostscriptFailure(const QByteArray& file);

// What a ping says of the pictures a read would decode; no pixel is decoded. Only the first
// frame unless allFrames; jpegSize is the "jpeg:size" hint of a reduced decode. No frames when
// the file cannot be pinged.
struct SFrame
{
    qint64 Width = 0;
    qint64 Height = 0;
    bool Cmyk = false;
    int Orientation = 0;   // EXIF orientation, 0 when there is none
    bool Indexed = false;  // palette colours: an index beside each pixel (GIF)
    // The page the frame is placed on (a GIF's logical screen); 0 when the file gives none.
    qint64 PageWidth = 0;
    qint64 PageHeight = 0;
};
struct SPing
{
    QList<SFrame> Frames;
    QByteArray Coder;   // ImageMagick's name for the format ("JPEG"), empty when unknown
    // Pixel memory of those frames once decoded (a CMYK frame is also held as RGB, a HEIC
    // picture twice).
    qint64 Bytes() const;
};
SPing Ping(const QByteArray& file, bool allFrames = false, const QSize& jpegSize = QSize());

// The ping of a JPEG, from its markers alone (JpegHeader): no ImageMagick pass, no EXIF turned
// into text. False, with ping untouched, for any other file and for JPEGs the header reader
// leaves to ImageMagick. The last header read of the thread is kept, so that the page count,
// the reduced-decode plan, the pixel budget and the read's limits learn it from one read.
bool PingJpegHeader(const QByteArray& file, SPing& ping, const QSize& jpegSize = QSize());

// The APPn blocks of a JPEG that ImageMagick may be told to skip ("profile:skip" "APP") and
// be given afterwards (RestoreAppProfiles): its reader then does not turn the camera's EXIF
// block into some thousand text properties. False, with nothing to skip, for other files and
// for JPEGs whose header the header reader leaves to ImageMagick or does not read to the end.
bool SkippableAppProfiles(const QByteArray& file, QList<JpegHeader::SAppProfile>& profiles);

// False when the file declares a picture (or, with allFrames, any frame) wider, higher or of
// more pixels than the limits allow (PixelLimits), or frames that together need more than the
// pixel memory. Decided from a ping, before a read: a few hundred bytes claiming 60000 x 30000
// pixels would otherwise take many gigabytes before the decoder finds the data missing. A GIF
// whose ping fails or lists other pictures than it declares is judged by the pictures it
// declares (DecodedMemory::TrustedPing); any other file that cannot be pinged passes (the read then fails with its own message); so do PDF and
// PostScript files, whose size comes from the rendering density. A refused file says why in
// *refusal, in plain words.
bool WithinPixelLimits(const QByteArray& file, bool allFrames = false,
                       const QSize& jpegSize = QSize(), QString* refusal = nullptr);

// Gives an image read with the APPn blocks skipped those blocks, and what a read learns from
// them: the orientation, the resolution and its unit (as ImageMagick's read sets them).
// The other EXIF tags stay in the block, turned into text only when a property is asked for.
void RestoreAppProfiles(MagickCore::_Image* image, const QList<JpegHeader::SAppProfile>& profiles);

// Upper-cased text after the last "." of the path; the whole path when it has none.
QString Extension(const QString& path);

}

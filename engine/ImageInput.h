#pragma once
#include <QByteArray>
#include <QString>

// Paths reach ImageMagick, LibRaw or libexif only as the absolute path of an existing regular
// file: a relative "coder:" name, a directory, a FIFO or a device never steers a library.
namespace ImageInput {

// The absolute path of an existing regular file (symbolic links followed), encoded for the
// C libraries; empty when the path is anything else, or when Ghostscript already failed on
// this very file (see NoteGhostscriptFailure).
QByteArray SafeInputPath(const QString& path);

// True when ImageMagick reads the file (by its first bytes, else by its extension) through
// Ghostscript: PDF, EPS and PostScript documents.
bool RendersWithGhostscript(const QByteArray& file);

// ImageMagick renders those with Ghostscript, which our delegates stop after a time limit. A
// document it failed on (a "{ } loop" program, or one it cannot render) would only keep the
// next read waiting as long again, so the reads of this process refuse it from then on; a file
// changed since (size or modification time) is tried afresh. Call after any failed ping or read;
// files that are no Ghostscript documents are not noted. True when the file was noted.
bool NoteGhostscriptFailure(const QByteArray& file);

// False when the file declares a picture (or, with allFrames, any frame) wider, higher or of
// more pixels than ImageMagick's per-image limits allow. Decided from a ping, before a read: a
// few hundred bytes claiming 60000 x 60000 pixels would otherwise get a pixel cache of many
// gigabytes on disk before the decoder finds the data missing. A file that cannot be pinged
// passes (the read then fails with its own message); so do PDF and PostScript files, whose size
// comes from the rendering density and whose ping would run Ghostscript.
bool WithinPixelLimits(const QByteArray& file, bool allFrames = false);

// Upper-cased text after the last "." of the path; the whole path when it has none.
QString Extension(const QString& path);

}

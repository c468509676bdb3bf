#pragma once
#include <QByteArray>
#include <QString>

// Photos the tests make themselves, where a test needs only "a JPEG of this size" or a
// damaged one: made the same way on every run, so no stored file is needed for them.
namespace TestSupport {
// A baseline JPEG without metadata: a colour gradient with fine noise, so the compressed
// picture data is long and no two parts of the picture are alike.
QByteArray madeJpeg(int width, int height);
// The JPEG with a stray restart marker in the middle of its compressed picture data; the
// segments before the picture (EXIF, its thumbnail, colour profiles) stay intact. libjpeg
// decodes the damaged part with a warning. Empty when the bytes hold no picture data.
QByteArray damagedScan(const QByteArray& jpeg);
// The bytes of a file (empty when it cannot be read) and writing them to a new file.
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);
// A PNG file's bytes without its tIME chunk, the moment ImageMagick wrote it: two writes of
// one picture a second apart must agree in everything else.
QByteArray withoutWriteTime(const QByteArray& png);
}

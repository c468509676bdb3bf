#pragma once
#include <Magick++.h>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class CPixelBudget;

// Frame pictures made ready for one photo size, shared by every engine object of the process:
// a shape or grunge mask as the alpha it gives each pixel, a picture or vintage frame resized
// to fit. A second photo (or preview render) of the same size and frame finds its picture here
// instead of reading the frame file and resizing it again; the pixels are exactly those the
// resize made. Bounded: at most MostEntries pictures and MostBytes in all, the least recently
// used going first; a picture larger than MostBytes is made each time and never kept.
namespace FrameDrawingCache {

constexpr int MostEntries = 4;
constexpr qint64 MostBytes = qint64(512) * 1024 * 1024;

struct SKey
{
    QString File;          // the frame file, absolute; empty: no key (the file cannot be seen)
    qint64 FileSize = -1;
    qint64 Modified = 0;   // the file's time of change, in milliseconds
    QSize Size;            // the size the picture was made for
    bool Turned = false;   // made for a portrait photo: the frame turned a quarter first
    bool Quick = false;    // made with the working copy's quick resize

    bool IsValid() const { return !File.isEmpty(); }
    bool operator==(const SKey& other) const;
};

struct SPrepared
{
    Magick::Image Picture;   // picture and vintage frames
    QImage Quick;            // the same on the working copy, scaled quickly (FrameDrawingQuick)
    QByteArray Alpha;        // shape and grunge frames: 0 cuts away, else the pixel's alpha
    qint64 Bytes() const;
};

// The key of file made ready for size; not valid when the file cannot be found.
SKey KeyOf(const QString& file, QSize size, bool turned, bool quick);

// False when nothing is kept for key.
bool Find(const SKey& key, SPrepared& out);
void Store(const SKey& key, const SPrepared& prepared);
void Clear();

// While a batch runs, what the cache keeps is taken from the batch's pixel memory: a picture
// that does not fit beside the photos' shares is not kept, and the budget empties the cache
// when a photo does not fit. Emptied when set; nullptr ends it (before the budget goes).
void ChargeTo(CPixelBudget* budget);

// How many pictures were kept now, and their bytes.
int Count();
qint64 HeldBytes();

} // namespace FrameDrawingCache

#pragma once
#include <Magick++.h>
#include <QByteArray>
#include <QRect>
#include <QSize>

#include <memory>

// A part of a JPEG photo decoded on its own, with the pixels the whole photo's decode gives
// there: libjpeg skips the rows above the part (reading, not transforming them) and transforms
// only the columns around it. A 1600 x 1200 part of a 50 MP photo takes a fifth of the whole
// decode, and a fraction of its memory. Only what ImageMagick's reader decodes straight to RGB
// through the same library is taken: baseline 8-bit colour (YCbCr) photos; a photo stored
// sideways or mirrored is read in its upright frame, as the reader turns it. Any thread.
namespace JpegRegion {

// Whether parts of the photo in file (a path from ImageInput::SafeInputPath) can be decoded
// on their own, the photo showing upright at that size.
bool Decodable(const QByteArray& file, QSize upright);

// area of the upright photo of that size, 8-bit RGB without alpha; false when the file is not
// decodable that way, the area lies outside the photo, or the data is damaged.
bool Read(const QByteArray& file, QSize upright, const QRect& area, Magick::Image& out);

// An area decoded once, whose parts become pictures of their own: bands of the area made side by
// side each take their rows straight from the decoded samples, with no picture of the whole
// area made and cut first (at 50 MP that picture and its cuts took half as long as the decode).
class CDecodedArea
{
public:
    CDecodedArea();
    ~CDecodedArea();
    CDecodedArea(const CDecodedArea&) = delete;
    CDecodedArea& operator=(const CDecodedArea&) = delete;

    // area of the upright photo of that size, as Read takes it.
    bool Decode(const QByteArray& file, QSize upright, const QRect& area);
    // part of the upright photo, within the area decoded, as Read gives it. Any thread, several
    // at once.
    bool Picture(const QRect& part, Magick::Image& out) const;

private:
    std::unique_ptr<unsigned char, void (*)(void*)> samples;   // the stored part's RGB rows
    QRect area;          // of the upright photo
    QRect stored;        // the part of the stored picture decoded
    QSize storedSize;
    int orientation = 1;
};

// The part of the stored picture (its size stored) that area of the upright photo shows, for a
// photo of that EXIF orientation.
QRect StoredArea(const QRect& area, QSize stored, int orientation);

} // namespace JpegRegion

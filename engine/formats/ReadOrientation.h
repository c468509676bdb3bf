#pragma once
#include <QByteArray>

namespace MagickCore {
struct _Image;
}

// The orientation a JPEG or PNG photo is turned by, the same whichever reader looks at it.
// ImageMagick's read takes it from its own parse of the EXIF block: a tag of several values, an
// out-of-range value, or (for a JPEG) a block after the picture data count for it, where the
// header reader, the visible area's part and viewers see none. Here the image's orientation
// becomes the one ExifOrientation decides, from the blocks JpegHeader reads in front of the
// picture data; the pixels then turn, and the written tag says, as every other part reads it.
namespace ReadOrientation {

// For an image ImageMagick read or pinged from file (its first frame): a PNG takes the file's
// eXIf block (PngExif::Take). A JPEG or PNG whose orientation is none gets top-left when it
// carries an EXIF block (so that nothing turns it by ImageMagick's reading of the tag). Other
// images are left as they are.
void Settle(MagickCore::_Image* image, const QByteArray& file);

}

#pragma once
#include <QByteArray>

namespace MagickCore {
struct _Image;
}

// The EXIF block a PNG file carries in its eXIf chunk. ImageMagick 6 does not take it from
// every PNG (not when the chunk follows the picture data, garbled when it comes first) and
// never takes the orientation from it; a phone's PNG stored sideways would show sideways.
namespace PngExif {

// The chunk's bytes (a TIFF header and its directories, without the "Exif\0\0" some writers put
// in front), empty when the file is no PNG or has no eXIf chunk.
QByteArray Read(const QByteArray& file);

// For an image ImageMagick read or pinged from a PNG file: its "exif" profile becomes the
// file's eXIf block (ReadOrientation then takes the orientation from it). Other images are left
// as they are.
void Take(MagickCore::_Image* image, const QByteArray& file);

}

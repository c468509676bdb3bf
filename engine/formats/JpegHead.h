#pragma once
#include "engine/formats/JpegHeader.h"
#include "engine/formats/PhotoSnapshot.h"

#include <QByteArray>

// The head of a JPEG file as one version: its markers up to the picture data, for a reader that
// needs nothing past them (an EXIF thumbnail, a photo's details). 64 KiB are read first (an EXIF
// block with its thumbnail takes up to 64 KB); a header that goes on longer is read again, four
// times as far each time, up to 4 MiB. A 24 MP photo's details then cost a read of 64 KiB, not of
// its 15 MB.
namespace JpegHead {

struct SHead
{
    PhotoSnapshotPtr Snapshot;   // the head read (the whole file when it is shorter)
    JpegHeader::SInfo Header;
    bool HeaderRead = false;     // the header lies whole within the head (JpegHeader::ReadBytes)
};

// file: an encoded absolute path. HeaderRead is false for a file that is no JPEG, one whose
// header the reader leaves to ImageMagick, or one longer than the last head.
SHead Read(const QByteArray& file);

}

#pragma once
#include "engine/formats/ImageInput.h"
#include "engine/formats/ReducedDecode.h"

#include <QList>
#include <QSize>
#include <QString>

// The pixel memory a read takes at its peak.
namespace DecodedMemory {

// One page of a multi-page photo as its read holds it: its size upright, its decoded bytes,
// whether the read turns it upright, and whether it keeps a colour index (a GIF's picture).
struct SPage
{
    QSize Size;
    qint64 Bytes = 0;
    bool Turned = false;
    bool Indexed = false;
};

// Bytes of pixel memory that reading the photo takes at its peak, learnt without decoding
// it (a ping, or the RAW decoder's identify step, for a RAW file). Honours a reduced-decode
// plan and, with allPages, counts every page; with flattened too, the picture the pages are
// flattened into, of the size of the page they are placed on (a GIF's logical screen, which
// may be far larger than its frames). -1 when the file cannot be pinged. With size, also the
// size of the decoded picture (the first page, or the flattened one) upright; with turned,
// whether reading turns it upright. With pages, allPages and not flattened, also each page
// on its own.
qint64 Bytes(const QString& photoPath, bool raw, const SReducedDecode& plan, bool allPages,
             bool flattened, QSize* decodedSize, bool* turned, QList<SPage>* pages = nullptr);

// The ping to judge a read by. ImageMagick's ping of a damaged GIF (a flipped bit in a later
// picture's code size) fails, or reads on inside the picture data and lists pictures of
// billions of pixels that are no part of the file; the pictures the GIF's structure declares
// (GifPictures) then stand in its place. Any other ping is returned as it is.
ImageInput::SPing TrustedPing(const QByteArray& file, const ImageInput::SPing& ping, bool allPages);
// The pictures a GIF's structure declares (only the first without allPages), as palette
// pictures; no frames for any other file.
ImageInput::SPing GifPictures(const QByteArray& file, bool allPages);

}

#include "engine/formats/DecodedMemory.h"

#include "engine/checks/DecoderBounds.h"
#include "engine/checks/GifStructure.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/RawReader.h"
#include "engine/formats/UprightPhoto.h"
#include "engine/memory/PixelLimits.h"

#include <QBuffer>

#include <climits>

namespace {

// LibRaw holds the raw samples (2 bytes a pixel), its working picture (8) and the finished
// 8-bit picture with our copy of it (3 + 3) while it demosaics; the ImageMagick picture made
// afterwards (8, with the copy's 3) is smaller than that.
constexpr qint64 RawDecodeBytesPerPixel = 16;

bool Turns(const ImageInput::SFrame& frame)
{
    return frame.Orientation >= 2 && frame.Orientation <= 8;
}

}

qint64 DecodedMemory::Bytes(const QString& photoPath, bool raw, const SReducedDecode& plan,
                           bool allPages, bool flattened, QSize* decodedSize, bool* turned,
                           QList<SPage>* pages)
{
    if (turned)
        *turned = false;
    if (raw) {
        const QSize size = RawReader::Size(photoPath);
        if (size.isEmpty())
            return -1;
        if (decodedSize)
            *decodedSize = size;
        const qint64 pixels = qint64(size.width()) * size.height();
        return pixels * RawDecodeBytesPerPixel;
    }
    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty())
        return -1;
    ImageInput::SPing ping = ImageInput::Ping(file, allPages, allPages ? QSize() : plan.Hint);
    ping = TrustedPing(file, ping, allPages);
    if (ping.Frames.isEmpty())
        return -1;
    const ImageInput::SFrame& first = ping.Frames.first();
    QSize size(int(qMin<qint64>(first.Width, INT_MAX)), int(qMin<qint64>(first.Height, INT_MAX)));
    qint64 bytes = ping.Bytes();
    if (allPages && flattened) {
        // Flattening makes one picture of the first page's page size, the pages held beside it:
        // a copy of the first page's kind, which a palette page turns to full colour, both
        // held at once.
        if (first.PageWidth > 0)
            size.setWidth(int(qMin<qint64>(first.PageWidth, INT_MAX)));
        if (first.PageHeight > 0)
            size.setHeight(int(qMin<qint64>(first.PageHeight, INT_MAX)));
        const qint64 canvas = PixelLimits::PictureBytes(size.width(), size.height());
        bytes = DecoderBounds::Sum(bytes, first.Indexed ? DecoderBounds::Sum(canvas, canvas + canvas / 4) : canvas);
    }
    if (decodedSize)
        *decodedSize = UprightPhoto::ShownSize(size, first.Orientation);
    if (turned)
        *turned = Turns(first);
    if (pages && allPages && !flattened) {
        for (const ImageInput::SFrame& frame : ping.Frames) {
            const QSize stored(int(qMin<qint64>(frame.Width, INT_MAX)), int(qMin<qint64>(frame.Height, INT_MAX)));
            const ImageInput::SPing alone{{frame}, ping.Coder};
            pages->append({UprightPhoto::ShownSize(stored, frame.Orientation), alone.Bytes(), Turns(frame),
                           frame.Indexed});
        }
    }
    return bytes;
}

ImageInput::SPing DecodedMemory::TrustedPing(const QByteArray& file, const ImageInput::SPing& ping,
                                             bool allPages)
{
    const ImageInput::SPing declared = GifPictures(file, allPages);
    return declared.Frames.isEmpty() || declared.Frames.size() == ping.Frames.size() ? ping : declared;
}

ImageInput::SPing DecodedMemory::GifPictures(const QByteArray& file, bool allPages)
{
    ImageInput::SPing ping;
    // The bytes the ping and the decode see (the thread's hold), not a read of the path apart.
    const PhotoSnapshotPtr bytes = ImageInput::Snapshot(file);
    QByteArray view = QByteArray::fromRawData(bytes->Bytes.constData(), bytes->Bytes.size());
    QBuffer in(&view);
    if (!bytes->Ok() || !in.open(QIODevice::ReadOnly))
        return ping;
    const QByteArray signature = in.read(6);
    if (signature != "GIF87a" && signature != "GIF89a")
        return ping;
    ping.Coder = "GIF";
    for (const QSize& size : GifStructure::PictureSizes(in)) {
        ping.Frames.append({size.width(), size.height(), false, 0, true});
        if (!allPages)
            break;
    }
    return ping;
}

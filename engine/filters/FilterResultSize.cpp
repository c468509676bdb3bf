#include "engine/filters/FilterResultSize.h"

#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterWork.h"
#include "engine/memory/PixelLimits.h"

#include <algorithm>

namespace FilterResultSize {

SSize Of(const SFilterRecord& record, double width, double height)
{
    const CFilterWork* work = FilterRegistry::Find(record.Id);
    // An unknown filter fails before it draws anything.
    return work ? work->ResultSize(record, width, height) : SSize{width, height};
}

qint64 Bytes(const SFilterRecord& record, qint64 width, qint64 height)
{
    const SSize size = Of(record, double(width), double(height));
    const double most = double(std::numeric_limits<qint64>::max() / PixelLimits::BytesPerPixel);
    if (!(size.Width * size.Height < most))
        return std::numeric_limits<qint64>::max();
    return qint64(size.Width * size.Height) * PixelLimits::BytesPerPixel;
}

namespace {

qint64 PictureBytes(double width, double height)
{
    const double most = double(std::numeric_limits<qint64>::max() / PixelLimits::BytesPerPixel);
    if (!(width * height < most))
        return std::numeric_limits<qint64>::max();
    return qint64(std::max(0.0, width) * std::max(0.0, height)) * PixelLimits::BytesPerPixel;
}

// The pictures a record holds at once while it turns a width × height picture into a result
// of the given size.
qint64 WorkingBytes(const SFilterRecord& record, double width, double height, SSize result)
{
    const qint64 picture = PictureBytes(width, height);
    const qint64 made = PictureBytes(result.Width, result.Height);
    const CFilterWork* work = FilterRegistry::Find(record.Id);
    return work ? work->WorkingBytes(picture, made) : SaturatingSum(picture, made);
}

}

qint64 PeakBytes(const QList<SFilterRecord>& records, qint64 width, qint64 height,
                 qint64 decodedBytes, const QString& writtenAs, bool palette)
{
    double w = double(width), h = double(height);
    // What the photo holds beside the picture the records work on: its other pages, the
    // CMYK photo's RGB copy.
    const qint64 beside = std::max<qint64>(0, decodedBytes - PictureBytes(w, h));
    qint64 peak = std::max<qint64>(0, decodedBytes);
    for (const SFilterRecord& record : records) {
        if (!record.Active)
            continue;
        const SSize next = Of(record, w, h);
        // The filter engine refuses such a result before making any of it: the photo goes on
        // as it was.
        if (!PixelLimits::WithinLimits(next.Width, next.Height))
            continue;
        qint64 working = WorkingBytes(record, w, h, next);
        if (palette) {
            const qint64 indexed = PictureBytes(next.Width, next.Height);
            working = SaturatingSum(working, SaturatingSum(indexed, indexed / 4));
            palette = false;
        }
        peak = std::max(peak, SaturatingSum(beside, working));
        w = next.Width;
        h = next.Height;
    }
    // The encoder's coefficients are no pixels of the result, but held beside them as long.
    if (!writtenAs.isEmpty() && PixelLimits::WithinLimits(w, h)) {
        const qint64 encoder = EncoderBytes(writtenAs, qint64(w), qint64(h));
        if (encoder > 0)
            peak = std::max(peak, SaturatingSum(beside, SaturatingSum(PictureBytes(w, h), encoder)));
    }
    return peak;
}

qint64 EncoderBytes(const QString& coder, qint64 width, qint64 height)
{
    constexpr qint64 JpegBytesPerPixel = 7;
    if (coder != QLatin1String("JPEG") || width <= 0 || height <= 0)
        return 0;
    if (width > std::numeric_limits<qint64>::max() / JpegBytesPerPixel / height)
        return std::numeric_limits<qint64>::max();
    return width * height * JpegBytesPerPixel;
}

}

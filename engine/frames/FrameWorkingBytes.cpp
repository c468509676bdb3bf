#include "engine/frames/FrameWorkingBytes.h"

#include "engine/frames/ResultSize.h"
#include "engine/memory/PixelLimits.h"

namespace FrameWorkingBytes {

using FilterResultSize::SaturatingSum;

qint64 FilePictures()
{
    return 4 * PixelLimits::PictureBytes(FileSide, FileSide);
}

qint64 LaidAround(qint64 pictureBytes, qint64 madeBytes)
{
    const qint64 photos = SaturatingSum(pictureBytes, SaturatingSum(pictureBytes, pictureBytes));
    return SaturatingSum(SaturatingSum(photos, SaturatingSum(madeBytes, madeBytes)), FilePictures());
}

qint64 CutOut(qint64 pictureBytes)
{
    const qint64 opacity = pictureBytes / PixelLimits::BytesPerPixel;
    const qint64 photos = SaturatingSum(pictureBytes, SaturatingSum(pictureBytes, pictureBytes));
    return SaturatingSum(SaturatingSum(photos, SaturatingSum(opacity, opacity)), FilePictures());
}

}

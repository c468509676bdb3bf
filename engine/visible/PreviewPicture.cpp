#include "engine/visible/PreviewPicture.h"

#include "engine/formats/PixelAccess.h"
#include "engine/memory/LargeBuffers.h"
#include "model/Utils.h"

bool PreviewPicture::DrawCheckerboard(Magick::Image& image)
{
    try {
        // A framed or watermarked photo keeps an alpha channel with every pixel opaque: the
        // board would not show anywhere, and laying a large photo on it costs a second or more.
        if (!image.isValid() || !image.matte() || image.isOpaque())
            return true;
        Magick::Image board;
        board.size(Magick::Geometry(image.columns(), image.rows()));
        board.read("pattern:checkerboard");
        board.composite(image, 0, 0, Magick::AtopCompositeOp);
        image = board;
        return true;
    } catch (const std::exception& e) {
        LogDebug("CImageManager::DrawCheckerboard", QString("! ") + e.what());
        return false;
    }
}

QImage PreviewPicture::ToImage(const Magick::Image& image, const QRect& rect)
{
    try {
        if (!image.isValid() || rect.isEmpty())
            return QImage();
        const QRect bounds(0, 0, int(image.columns()), int(image.rows()));
        if (!bounds.contains(rect))
            return QImage();
        const QByteArray rgb = PixelAccess::Read(image, rect, "RGB");
        if (rgb.size() != rect.width() * rect.height() * 3)
            return QImage();
        QImage result = LargeBuffers::Image(rect.size(), QImage::Format_RGBX8888);
        for (int y = 0; y < rect.height(); ++y) {
            const uchar* in = reinterpret_cast<const uchar*>(rgb.constData()) + y * rect.width() * 3;
            uchar* out = result.scanLine(y);
            for (int x = 0; x < rect.width(); ++x) {
                out[4 * x] = in[3 * x];
                out[4 * x + 1] = in[3 * x + 1];
                out[4 * x + 2] = in[3 * x + 2];
                out[4 * x + 3] = 255;
            }
        }
        return result;
    } catch (const std::exception&) {
        return QImage();
    }
}

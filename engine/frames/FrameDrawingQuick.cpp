#include "engine/frames/FrameDrawingQuick.h"

#include "engine/formats/PixelAccess.h"
#include "engine/memory/LargeBuffers.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <string>

namespace FrameDrawingQuick {

SLayout Layout(QSize photo, QSize frame, double widthRatio, double heightRatio, QSize wanted)
{
    int cutX = 0, cutY = 0;
    if (frame.width() < wanted.width())
        cutX = std::min(int(((wanted.width() - frame.width()) / 2) * widthRatio), (photo.width() - 1) / 2);
    if (frame.height() < wanted.height())
        cutY = std::min(int(((wanted.height() - frame.height()) / 2) * heightRatio), (photo.height() - 1) / 2);
    SLayout layout;
    layout.Kept = QRect(cutX, cutY, photo.width() - 2 * cutX, photo.height() - 2 * cutY);
    layout.At = QPoint((frame.width() - layout.Kept.width()) / 2, (frame.height() - layout.Kept.height()) / 2);
    return layout;
}

QByteArray Scaled(const Magick::Image& image, QSize size, bool alpha)
{
    const int width = int(image.columns()), height = int(image.rows());
    const int bytes = alpha ? 4 : 3;
    const QImage::Format format = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const QByteArray samples = PixelAccess::Read(image, alpha ? "RGBA" : "RGB");
    const QImage source(reinterpret_cast<const uchar*>(samples.constData()), width, height,
                        qsizetype(width) * bytes, format);
    const QImage scaled =
        source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format);
    if (scaled.size() != size)
        throw Magick::ErrorImage("Frame picture could not be scaled");
    const qsizetype row = qsizetype(size.width()) * bytes;
    QByteArray out = LargeBuffers::Bytes(row * size.height());
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(out.data() + row * y, scaled.constScanLine(y), size_t(row));
    return out;
}

QImage Fitted(const Magick::Image& frame, QSize wanted)
{
    // The size ImageMagick's resize would give.
    ssize_t x = 0, y = 0;
    size_t width = frame.columns(), height = frame.rows();
    const std::string fit = std::to_string(wanted.width()) + "x" + std::to_string(wanted.height());
    MagickCore::ParseMetaGeometry(fit.c_str(), &x, &y, &width, &height);
    const QSize size(int(std::max<size_t>(1, width)), int(std::max<size_t>(1, height)));
    const QByteArray samples = PixelAccess::Read(frame, "RGBA");
    const QImage source(reinterpret_cast<const uchar*>(samples.constData()), int(frame.columns()),
                        int(frame.rows()), qsizetype(frame.columns()) * 4, QImage::Format_RGBA8888);
    QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (scaled.size() != size)
        throw Magick::ErrorImage("Frame picture could not be scaled");
    return scaled;
}

void Lay(Magick::Image& target, const QImage& frame, const SLayout& layout, QRgb background)
{
    const QByteArray part = PixelAccess::Read(target, layout.Kept, "RGBA");
    const QImage photo(reinterpret_cast<const uchar*>(part.constData()), layout.Kept.width(),
                       layout.Kept.height(), qsizetype(layout.Kept.width()) * 4, QImage::Format_RGBA8888);
    QImage canvas = LargeBuffers::Image(frame.size(), QImage::Format_RGBA8888_Premultiplied);
    canvas.fill(QColor::fromRgba(background));
    {
        QPainter painter(&canvas);
        painter.drawImage(layout.At, photo);
        painter.drawImage(QPoint(0, 0), frame);
    }
    // Converted in place: no second picture of the frame's size.
    canvas.convertTo(QImage::Format_RGBA8888);

    // A picture of the frame's size with the photo's attributes (profiles, EXIF), every pixel
    // then written.
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* blank = MagickCore::CloneImage(target.constImage(), size_t(frame.width()),
                                                      size_t(frame.height()), MagickCore::MagickTrue, exception);
    MagickCore::DestroyExceptionInfo(exception);
    if (!blank)
        throw Magick::ErrorResourceLimit("No memory for the frame's canvas");
    Magick::Image result(blank);
    result.page(Magick::Geometry(0, 0, 0, 0));
    result.matte(true);
    const qsizetype row = qsizetype(frame.width()) * 4;
    QByteArray rgba = LargeBuffers::Bytes(row * frame.height());
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(rgba.data() + row * y, canvas.constScanLine(y), size_t(row));
    if (qAlpha(background) == 0) {
        // Transparent pixels keep the background's colour, as ImageMagick leaves them.
        for (qsizetype i = 0; i < rgba.size(); i += 4) {
            if (rgba[i + 3] == 0)
                std::memset(rgba.data() + i, 255, 3);
        }
    }
    if (!PixelAccess::Write(result, rgba, "RGBA"))
        throw Magick::ErrorImage("Frame could not be laid around the photo");
    target = result;
}

void Cut(Magick::Image& target, const QByteArray& maskAlpha, QRgb background, bool transparentBackground)
{
    target.matte(true);
    QByteArray rgba = PixelAccess::Read(target, "RGBA");
    if (rgba.size() != maskAlpha.size() * 4)
        throw Magick::ErrorImage("Frame mask could not be fitted to the photo");
    uchar* p = reinterpret_cast<uchar*>(rgba.data());
    const uchar* m = reinterpret_cast<const uchar*>(maskAlpha.constData());
    const int red = qRed(background), green = qGreen(background), blue = qBlue(background);
    for (qsizetype i = 0; i < maskAlpha.size(); ++i, p += 4) {
        const int alpha = p[3] == 0 ? 0 : m[i];
        if (transparentBackground) {
            p[3] = uchar(alpha);
            continue;
        }
        p[0] = uchar((p[0] * alpha + red * (255 - alpha) + 127) / 255);
        p[1] = uchar((p[1] * alpha + green * (255 - alpha) + 127) / 255);
        p[2] = uchar((p[2] * alpha + blue * (255 - alpha) + 127) / 255);
        p[3] = 255;
    }
    if (!PixelAccess::Write(target, rgba, "RGBA"))
        throw Magick::ErrorImage("Frame mask could not be applied");
}

} // namespace FrameDrawingQuick

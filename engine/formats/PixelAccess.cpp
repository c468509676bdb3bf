#include "engine/formats/PixelAccess.h"

#include "engine/memory/LargeBuffers.h"

#include <cstring>

namespace PixelAccess {

namespace {

bool fits(const Magick::Image& image, const QRect& area)
{
    return area.isValid() && area.left() >= 0 && area.top() >= 0
        && size_t(area.right()) < image.columns() && size_t(area.bottom()) < image.rows();
}

using Magick::Quantum;
constexpr double kRange = QuantumRange;

Quantum toQuantum(int sample)
{
    if (sample < 0)
        sample = 0;
    if (sample > 255)
        sample = 255;
    return Quantum(sample * (kRange / 255.0) + 0.5);
}

int toChar(Quantum q)
{
    return int(double(q) * 255.0 / kRange + 0.5);
}

} // namespace

QByteArray Read(const Magick::Image& image, const QRect& area, const char* map)
{
    if (!fits(image, area))
        return QByteArray();
    const qsizetype channels = qsizetype(std::strlen(map));
    QByteArray samples = LargeBuffers::Bytes(qsizetype(area.width()) * area.height() * channels, '\0');
    // Magick++ declares the export non-const although it only reads.
    const_cast<Magick::Image&>(image).write(area.x(), area.y(), size_t(area.width()),
                                            size_t(area.height()), map, MagickCore::CharPixel,
                                            samples.data());
    if (!image.matte()) {
        // Without an alpha channel the stored opacity is meaningless: the image is opaque.
        for (qsizetype c = 0; c < channels; ++c) {
            if (map[c] != 'A' && map[c] != 'a')
                continue;
            for (qsizetype i = c; i < samples.size(); i += channels)
                samples[i] = char(255);
        }
    }
    return samples;
}

QByteArray Read(const Magick::Image& image, const char* map)
{
    return Read(image, QRect(0, 0, int(image.columns()), int(image.rows())), map);
}

bool Write(Magick::Image& image, const QRect& area, const QByteArray& samples, const char* map)
{
    const qsizetype channels = qsizetype(std::strlen(map));
    if (!fits(image, area) || samples.size() != qsizetype(area.width()) * area.height() * channels)
        return false;
    if (std::strpbrk(map, "Aa") && !image.matte())
        image.matte(true);
    image.modifyImage();
    MagickCore::Image* raw = image.image();
    const MagickCore::MagickBooleanType ok = MagickCore::ImportImagePixels(
        raw, area.x(), area.y(), size_t(area.width()), size_t(area.height()), map,
        MagickCore::CharPixel, samples.constData());
    if (ok == MagickCore::MagickFalse) {
        Magick::throwException(&raw->exception, image.quiet());
        return false;
    }
    return true;
}

bool Write(Magick::Image& image, const QByteArray& samples, const char* map)
{
    return Write(image, QRect(0, 0, int(image.columns()), int(image.rows())), samples, map);
}

QRgb PixelAt(const Magick::Image& image, int x, int y)
{
    const QByteArray p = Read(image, QRect(x, y, 1, 1), "RGBA");
    if (p.size() != 4)
        return 0;
    return qRgba(uchar(p[0]), uchar(p[1]), uchar(p[2]), uchar(p[3]));
}

Magick::Color ToColor(int red, int green, int blue, int alpha)
{
    // Magick::Color's fourth argument is opacity: 0 opaque, QuantumRange transparent.
    return Magick::Color(toQuantum(red), toQuantum(green), toQuantum(blue),
                         Quantum(kRange - toQuantum(alpha)));
}

Magick::Color ToColor(QRgb rgb, int alpha)
{
    return ToColor(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
}

Magick::Color ColorFromValue(double value, int alpha)
{
    // A colour slot holds a 32-bit QRgb; only its low 24 bits are used.
    const double clamped = value < 0 ? 0 : (value > 4294967295.0 ? 4294967295.0 : value);
    return ToColor(QRgb(static_cast<quint32>(clamped)), alpha);
}

QRgb ToQRgb(const Magick::Color& color)
{
    return qRgba(toChar(color.redQuantum()), toChar(color.greenQuantum()),
                 toChar(color.blueQuantum()), 255 - toChar(color.alphaQuantum()));
}

Magick::Image Filled(int width, int height, QRgb argb)
{
    Magick::Image image(Magick::Geometry(size_t(width), size_t(height)),
                        ToColor(argb, qAlpha(argb)));
    image.matte(true);
    // The constructor may leave the opacity at "opaque" when the colour is transparent.
    const QByteArray alpha(qsizetype(width) * height, char(qAlpha(argb)));
    Write(image, alpha, "A");
    return image;
}

Magick::Image FromRgba(int width, int height, const QByteArray& rgba)
{
    Magick::Image image;
    if (rgba.size() != qsizetype(width) * height * 4)
        return image;
    image.read(size_t(width), size_t(height), "RGBA", MagickCore::CharPixel, rgba.constData());
    image.matte(true);
    return image;
}

} // namespace PixelAccess

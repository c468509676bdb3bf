#include "listview/ThumbnailImage.h"

#include "engine/formats/ImageConversions.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/JpegHeader.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/memory/PixelLimits.h"
#include "engine/formats/UprightPhoto.h"
#include "model/Utils.h"


#include <Magick++.h>

namespace ThumbnailImage {

namespace {

// In Magick++ 6 the fourth number of a colour is its opacity, so "transparent black" must be
// named: Color(0, 0, 0, 0) would be opaque black.
Magick::Color Transparent()
{
    return Magick::Color("transparent");
}

Magick::Image TransparentCanvas(size_t width, size_t height)
{
    Magick::Image canvas(Magick::Geometry(width, height), Transparent());
    canvas.matte(true);
    return canvas;
}

}

void AddDropShadow(Magick::Image& image)
{
    try {
        // ImageMagick takes the shadow's colour from the background colour.
        image.backgroundColor(Transparent());
        Magick::Image shadow = image;
        shadow.shadow(50.0, 3.0, 0, 0);
        // The photo at the top-left corner: the shadow shows along the right and bottom edges.
        shadow.composite(image, 0, 0, Magick::OverCompositeOp);
        Magick::Image canvas = TransparentCanvas(shadow.columns(), shadow.rows());
        canvas.composite(shadow, 0, 0, Magick::OverCompositeOp);
        image = canvas;
    } catch (const Magick::Exception& e) {
        LogDebug(QStringLiteral("ThumbnailImage::AddDropShadow"), QString::fromLocal8Bit(e.what()));
    }
}

// Turned upright, scaled into the box, laid on its shadow and centred on a transparent square.
QImage Finish(Magick::Image& image, int edge, int orientation)
{
    UprightPhoto::Turn(image, orientation);
    const Magick::Geometry box(QString::asprintf("%dx%d", edge, edge).toStdString());
    image.scale(box);
    AddDropShadow(image);
    // The shadow made it larger than the box again.
    image.scale(box);
    Magick::Image canvas = TransparentCanvas(size_t(edge), size_t(edge));
    canvas.composite(image, Magick::CenterGravity, Magick::OverCompositeOp);
    return MagickImageToQImage(canvas);
}

QImage Make(const uint8_t* jpeg, size_t size, int edge, int orientation)
{
    if (!jpeg || size == 0 || edge <= 0)
        return QImage();
    try {
        Magick::Image image;
        image.quiet(true);
        image.magick("JPEG");   // the coder is fixed; the bytes never choose one
        image.read(Magick::Blob(jpeg, size));
        return Finish(image, edge, orientation);
    } catch (const Magick::Exception& e) {
        LogDebug(QStringLiteral("ThumbnailImage::Make"), QString::fromLocal8Bit(e.what()));
        return QImage();
    }
}

QImage FromPhoto(const QString& path, int edge)
{
    if (edge <= 0)
        return QImage();
    // The path every read takes: a regular file whose structure a decoder may trust. Its header
    // and its pixels come from one read of its bytes.
    const PhotoSnapshot::CHold hold;
    const QByteArray file = ImageInput::SafeInputPath(path);
    if (file.isEmpty())
        return QImage();
    JpegHeader::SInfo info;
    if (!JpegHeader::ReadBytes(ImageInput::Snapshot(file)->Bytes, info))
        return QImage();
    // libjpeg decodes by eighths: the smallest scale that still covers the box.
    const QSize decoded = JpegHeader::ScaledSize(QSize(info.Width, info.Height), QSize(edge, edge));
    if (!PixelLimits::WithinLimits(double(decoded.width()), double(decoded.height())))
        return QImage();
    try {
        Magick::Image image;
        image.quiet(true);
        image.defineValue("jpeg", "size", QString::asprintf("%dx%d", edge, edge).toStdString());
        image.magick("JPEG");
        ImageInput::ReadSnapshot(image, file, false);
        // Turned by the orientation of the bytes decoded, not of an earlier read of the file.
        return Finish(image, edge, info.Orientation);
    } catch (const Magick::Exception& e) {
        LogDebug(QStringLiteral("ThumbnailImage::FromPhoto"), QString::fromLocal8Bit(e.what()));
        return QImage();
    }
}

}

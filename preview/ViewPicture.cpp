#include "preview/ViewPicture.h"

#include "model/Utils.h"
#include "preview/PreviewZoom.h"

#include <cstring>

bool SViewPicture::Covers(const QRect& visible) const
{
    return !Picture.isNull() && !visible.isEmpty() && Area.contains(visible);
}

QImage SViewPicture::Part(const QRect& visible) const
{
    if (!Covers(visible))
        return QImage();
    if (visible == Area)
        return Picture;
    // A read-only picture over the visible rows of Picture, which it keeps alive.
    const QPoint at = visible.topLeft() - Area.topLeft();
    auto* kept = new QImage(Picture);
    const uchar* first = kept->constScanLine(at.y()) + qsizetype(at.x()) * 4;
    QImage part(first, visible.width(), visible.height(), kept->bytesPerLine(), kept->format(),
                [](void* image) { delete static_cast<QImage*>(image); }, kept);
    part.setDevicePixelRatio(Picture.devicePixelRatio());
    return part;
}

namespace ViewPicture {

QImage Convert(const Magick::Image& zoomed, const QRect& area)
{
    if (!zoomed.isValid() || area.isEmpty()
        || !QRect(0, 0, int(zoomed.columns()), int(zoomed.rows())).contains(area))
        return QImage();
    QImage picture(area.size(), QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    // Format_RGB32 lies in memory as blue, green, red and a byte that must be 0xff: one pass of
    // the engine's own export, then the padding set. Rows are packed, as the export writes them.
    static_assert(sizeof(QRgb) == 4);
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    const MagickCore::MagickBooleanType ok = MagickCore::ExportImagePixels(
        zoomed.constImage(), area.x(), area.y(), size_t(area.width()), size_t(area.height()), "BGRP",
        MagickCore::CharPixel, picture.bits(), exception);
    MagickCore::DestroyExceptionInfo(exception);
    if (ok == MagickCore::MagickFalse || picture.bytesPerLine() != area.width() * 4) {
        LogDebug("ViewPicture::Convert", "! the export failed");
        return QImage();
    }
    QRgb* pixel = reinterpret_cast<QRgb*>(picture.bits());
    QRgb* const end = pixel + qsizetype(area.width()) * area.height();
    for (; pixel != end; ++pixel)
        *pixel |= 0xff000000u;
    return picture;
}

SViewPicture ForView(const Magick::Image& zoomed, QPoint pan, QSize viewport, double pixelRatio)
{
    SViewPicture made;
    // A view not laid out yet shows nothing.
    if (!zoomed.isValid() || viewport.isEmpty())
        return made;
    const QSize size(int(zoomed.columns()), int(zoomed.rows()));
    const QRect whole(QPoint(0, 0), size);
    if (qint64(size.width()) * size.height() <= qint64(WholeShare) * viewport.width() * viewport.height()) {
        made.Area = whole;
    } else {
        const QRect visible = PreviewZoom::VisibleRect(pan, size, viewport);
        made.Area = visible.adjusted(-viewport.width() / 2, -viewport.height() / 2, viewport.width() / 2,
                                     viewport.height() / 2)
                        .intersected(whole);
    }
    made.Picture = Convert(zoomed, made.Area);
    if (made.Picture.isNull())
        made.Area = QRect();
    else if (pixelRatio > 0)
        made.Picture.setDevicePixelRatio(pixelRatio);
    return made;
}

QImage VisiblePart(const SViewPicture& picture, const SViewPicture& around, const QRect& visible)
{
    if (picture.Covers(visible))
        return picture.Part(visible);
    if (!around.Covers(visible))
        return QImage();
    // A picture of its own: the sharper pixels are copied over the rougher ones, row by row
    // (both are Format_RGB32), a few milliseconds for a viewport at 2x.
    QImage part = around.Part(visible).copy();
    const QRect overlap = picture.Picture.isNull() ? QRect() : picture.Area.intersected(visible);
    if (part.isNull() || overlap.isEmpty() || picture.Picture.format() != part.format()
        || picture.Picture.size() != picture.Area.size())
        return part;
    const qsizetype rowBytes = qsizetype(overlap.width()) * 4;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        const uchar* from = picture.Picture.constScanLine(y - picture.Area.top()) + qsizetype(overlap.left() - picture.Area.left()) * 4;
        uchar* to = part.scanLine(y - visible.top()) + qsizetype(overlap.left() - visible.left()) * 4;
        std::memcpy(to, from, size_t(rowBytes));
    }
    return part;
}

SViewPicture AroundSharper(const SViewPicture& shown, const SViewPicture& kept, const SViewPicture& next)
{
    if (!shown.Picture.isNull() && shown.Area.contains(next.Area) && shown.Area != next.Area)
        return shown;
    // A sharper picture holding all the kept one did needs it no more.
    return next.Area.contains(kept.Area) ? SViewPicture() : kept;
}

}

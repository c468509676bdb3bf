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

SViewPicture OverRougher(const SViewPicture& picture, const SViewPicture& around)
{
    if (around.Picture.isNull() || !around.Area.contains(picture.Area) || around.Area == picture.Area
        || picture.Picture.size() != picture.Area.size() || picture.Picture.format() != around.Picture.format())
        return picture;
    // Once, at the first pan beyond picture: a copy of a few viewports, some milliseconds.
    SViewPicture merged{around.Picture.copy(), around.Area};
    if (merged.Picture.isNull())
        return picture;
    const qsizetype rowBytes = qsizetype(picture.Area.width()) * 4;
    const qsizetype left = qsizetype(picture.Area.left() - around.Area.left()) * 4;
    for (int y = 0; y < picture.Area.height(); ++y)
        std::memcpy(merged.Picture.scanLine(picture.Area.top() - around.Area.top() + y) + left,
                    picture.Picture.constScanLine(y), size_t(rowBytes));
    return merged;
}

SViewPicture AroundSharper(const SViewPicture& shown, const SViewPicture& kept, const SViewPicture& next)
{
    if (!shown.Picture.isNull() && shown.Area.contains(next.Area) && shown.Area != next.Area)
        return shown;
    // A sharper picture holding all the kept one did needs it no more.
    return next.Area.contains(kept.Area) ? SViewPicture() : kept;
}

}

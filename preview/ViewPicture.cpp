#include "preview/ViewPicture.h"

#include "engine/memory/LargeBuffers.h"
#include "engine/visible/RegionScale.h"
#include "model/Utils.h"
#include "preview/PreviewZoom.h"

#include <cstring>
#include <functional>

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
    QImage picture = LargeBuffers::Image(area.size(), QImage::Format_RGB32);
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

namespace {

bool ConvertedWhole(QSize size, QSize viewport)
{
    return qint64(size.width()) * size.height() <= qint64(WholeShare) * viewport.width() * viewport.height();
}

// The part of a zoomed picture of size that ForView converts.
QRect AreaForView(QSize size, QPoint pan, QSize viewport)
{
    const QRect whole(QPoint(0, 0), size);
    if (ConvertedWhole(size, viewport))
        return whole;
    const QRect visible = PreviewZoom::VisibleRect(pan, size, viewport);
    return visible.adjusted(-viewport.width() / 2, -viewport.height() / 2, viewport.width() / 2, viewport.height() / 2)
        .intersected(whole);
}

// Copies the rows of from's area that lie in into's area.
void CopyOver(const QImage& from, const QRect& fromArea, QImage& into, const QRect& intoArea)
{
    const QRect common = fromArea.intersected(intoArea);
    for (int y = common.top(); y <= common.bottom(); ++y)
        std::memcpy(into.scanLine(y - intoArea.top()) + qsizetype(common.left() - intoArea.left()) * 4,
                    from.constScanLine(y - fromArea.top()) + qsizetype(common.left() - fromArea.left()) * 4,
                    size_t(common.width()) * 4);
}

// A picture of visible: what picture holds copied, the rest from convert (a band of the zoomed
// picture), black where it gives nothing.
SViewPicture ExtendedBy(const SViewPicture& picture, const QRect& visible,
                        const std::function<QImage(const QRect&)>& convert)
{
    SViewPicture made;
    if (visible.isEmpty())
        return made;
    made.Picture = LargeBuffers::Image(visible.size(), QImage::Format_RGB32);
    if (made.Picture.isNull())
        return made;
    made.Area = visible;
    made.Picture.setDevicePixelRatio(picture.Picture.isNull() ? 1.0 : picture.Picture.devicePixelRatio());
    const QRect held = picture.Picture.isNull() ? QRect() : picture.Area.intersected(visible);
    // What picture does not hold: the bands above and below it, and beside it in between.
    QList<QRect> uncovered;
    if (held.isEmpty()) {
        uncovered.append(visible);
    } else {
        uncovered.append(QRect(visible.left(), visible.top(), visible.width(), held.top() - visible.top()));
        uncovered.append(QRect(visible.left(), held.bottom() + 1, visible.width(), visible.bottom() - held.bottom()));
        uncovered.append(QRect(visible.left(), held.top(), held.left() - visible.left(), held.height()));
        uncovered.append(QRect(held.right() + 1, held.top(), visible.right() - held.right(), held.height()));
    }
    for (const QRect& band : std::as_const(uncovered)) {
        if (band.isEmpty())
            continue;
        const QImage converted = convert(band);
        if (converted.isNull()) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(made.Picture.scanLine(y - visible.top())) + (band.left() - visible.left());
                for (int x = 0; x < band.width(); ++x)
                    row[x] = 0xff000000u;
            }
        } else {
            CopyOver(converted, band, made.Picture, visible);
        }
    }
    if (!held.isEmpty())
        CopyOver(picture.Picture, picture.Area, made.Picture, visible);
    return made;
}

}

SViewPicture ForView(const Magick::Image& zoomed, QPoint pan, QSize viewport, double pixelRatio)
{
    SViewPicture made;
    // A view not laid out yet shows nothing.
    if (!zoomed.isValid() || viewport.isEmpty())
        return made;
    made.Area = AreaForView(QSize(int(zoomed.columns()), int(zoomed.rows())), pan, viewport);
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

SViewPicture PartForView(const Magick::Image& source, QSize zoomedSize, QPoint pan, QSize viewport,
                         double pixelRatio)
{
    SViewPicture made;
    if (!source.isValid() || viewport.isEmpty() || zoomedSize.isEmpty() || ConvertedWhole(zoomedSize, viewport))
        return made;
    // The visible area alone: scaled on this thread while the view waits, its margin comes with
    // the whole copy.
    const QRect area = PreviewZoom::VisibleRect(pan, zoomedSize, viewport);
    Magick::Image part;
    try {
        if (!RegionScale::Scale(source, QPoint(0, 0), QSize(int(source.columns()), int(source.rows())), zoomedSize,
                                area, part))
            return made;
    } catch (const std::exception& e) {
        LogDebug("ViewPicture::PartForView", QString("! ") + e.what());
        return made;
    }
    made.Picture = Convert(part, QRect(0, 0, area.width(), area.height()));
    if (made.Picture.isNull())
        return made;
    made.Area = area;
    if (pixelRatio > 0)
        made.Picture.setDevicePixelRatio(pixelRatio);
    return made;
}

SViewPicture Extended(const SViewPicture& picture, const Magick::Image& zoomed, const QRect& visible)
{
    return ExtendedBy(picture, visible, [&zoomed](const QRect& band) { return Convert(zoomed, band); });
}

SViewPicture Extended(const SViewPicture& picture, const Magick::Image& source, QSize zoomedSize, const QRect& visible)
{
    return ExtendedBy(picture, visible, [&source, zoomedSize](const QRect& band) {
        Magick::Image part;
        try {
            if (!source.isValid()
                || !RegionScale::Scale(source, QPoint(0, 0), QSize(int(source.columns()), int(source.rows())), zoomedSize,
                                       band, part))
                return QImage();
        } catch (const std::exception& e) {
            LogDebug("ViewPicture::Extended", QString("! ") + e.what());
            return QImage();
        }
        return Convert(part, QRect(QPoint(0, 0), band.size()));
    });
}

} // namespace ViewPicture

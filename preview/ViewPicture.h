#pragma once
#include <Magick++.h>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The picture a preview view paints, made from its zoomed result: opaque 32-bit pixels in the
// raster paint engine's own format (QImage::Format_RGB32), so that the view's pixmap is made
// without a conversion and painting it only copies pixels. Widget-free; any thread. The render
// thread makes it with each result, so that the window's thread converts nothing.
struct SViewPicture
{
    QImage Picture;     // Format_RGB32; null when none was made
    QRect Area;         // the part of the zoomed result it holds

    // The picture holds all of visible.
    bool Covers(const QRect& visible) const;
    // The visible part, sharing Picture's pixels (nothing is copied: the window's thread may
    // wait long for fresh memory while render threads take and give back hundreds of
    // megabytes); null unless covered.
    QImage Part(const QRect& visible) const;
};

namespace ViewPicture {

// The zoomed result is converted whole when it has at most this many times the viewport's
// pixels (a fit or a zoom near it); beyond, the visible part with a margin of half a viewport
// on each side, so that a pan starts from converted pixels.
constexpr int WholeShare = 4;

// area of zoomed as an opaque Format_RGB32 picture (the alpha channel is left out, as the view
// shows a result laid on its backdrop already); null when area is empty or outside.
QImage Convert(const Magick::Image& zoomed, const QRect& area);
// What the render thread hands over with a result shown at pan in a viewport (device pixels),
// for a screen of pixelRatio (so that the view need not make a copy to set it).
SViewPicture ForView(const Magick::Image& zoomed, QPoint pan, QSize viewport, double pixelRatio = 1);
// The visible part of zoomed (of size zoomedSize) at pan, made from source (the picture
// zoomed is source scaled to zoomedSize) before zoomed is: the same pixels, the scale of that
// part alone. Null when ForView would convert zoomed whole (it is small) or the part cannot be
// scaled on its own.
SViewPicture PartForView(const Magick::Image& source, QSize zoomedSize, QPoint pan, QSize viewport,
                         double pixelRatio = 1);
// A picture of visible: the pixels picture holds, the rest converted from zoomed (a pan beyond
// picture converts only what it uncovers).
SViewPicture Extended(const SViewPicture& picture, const Magick::Image& zoomed, const QRect& visible);
// The same while zoomed is still made: the rest scaled from source (zoomed is source scaled to
// zoomedSize), black where that fails.
SViewPicture Extended(const SViewPicture& picture, const Magick::Image& source, QSize zoomedSize, const QRect& visible);

// picture's pixels (an exact visible area, made before its margin) copied over a copy of
// around (a rougher picture of the same zoomed result with a margin: the copy scaled up it was
// made over): one picture of around's area, so that a pan beyond picture takes pixels from it
// instead of converting on the window's thread. picture as it is when around holds no more.
SViewPicture OverRougher(const SViewPicture& picture, const SViewPicture& around);
// The rougher picture a view keeps beside next, a sharper picture of the same zoomed result:
// the one shown now where it holds more than next, else the one kept already.
SViewPicture AroundSharper(const SViewPicture& shown, const SViewPicture& kept, const SViewPicture& next);

}

#include "preview/OverlayPlacement.h"

#include "preview/PreviewZoom.h"

namespace OverlayEdit {

SDisplayGeometry DisplayGeometry(QSize view, QSize image)
{
    SDisplayGeometry g;
    if (view.width() <= 0 || view.height() <= 0 || image.width() <= 0 || image.height() <= 0)
        return g;
    const float imageRatio = float(image.width()) / float(image.height());
    const float viewRatio = float(view.width()) / float(view.height());
    g.Scale = imageRatio >= viewRatio ? double(float(view.width()) / float(image.width()))
                                      : double(float(view.height()) / float(image.height()));
    g.Offset = QPoint(PreviewZoom::RoundHalfUp((view.width() - image.width() * g.Scale) / 2),
                      PreviewZoom::RoundHalfUp((view.height() - image.height() * g.Scale) / 2));
    g.Displayed = QSize(PreviewZoom::RoundHalfUp(image.width() * g.Scale),
                        PreviewZoom::RoundHalfUp(image.height() * g.Scale));
    return g;
}

SClampedBox ClampBox(const QRect& box, QSize displayed)
{
    const int w = box.width();
    const int h = box.height();
    const int right = displayed.width() - w;
    const int bottom = displayed.height() - h;
    int x = box.x();
    int y = box.y();
    SClampedBox result;

    const bool beyondX = x < 0 || x > right;
    const bool beyondY = y < 0 || y > bottom;
    if (beyondX && beyondY) {
        const bool toLeft = x < 0;
        const bool toTop = y < 0;
        result.Position = QPoint(toLeft ? 0 : right, toTop ? 0 : bottom);
        result.Stop = toLeft ? (toTop ? BoxStop::TopLeft : BoxStop::BottomLeft)
                             : (toTop ? BoxStop::TopRight : BoxStop::BottomRight);
        result.Clamped = true;
        return result;
    }
    if (x < 0) {
        x = 0;
        result.Stop = BoxStop::Left;
        result.Clamped = true;
    }
    if (y < 0) {
        y = 0;
        result.Stop = BoxStop::Top;
        result.Clamped = true;
    }
    if (x > right) {
        x = right;
        result.Stop = BoxStop::Right;
        result.Clamped = true;
    }
    if (y > bottom) {
        y = bottom;
        result.Stop = BoxStop::Bottom;
        result.Clamped = true;
    }
    result.Position = QPoint(x, y);
    return result;
}

SPlacement ComputePlacement(const QRect& box, QSize displayed, double scale)
{
    const SClampedBox held = ClampBox(box, displayed);
    const float x = float(held.Position.x());
    const float y = float(held.Position.y());
    const float w = float(box.width());
    const float h = float(box.height());
    const float Wd = float(displayed.width());
    const float Hd = float(displayed.height());
    const float halfW = float(displayed.width() / 2);
    const float halfH = float(displayed.height() / 2);

    const bool column[3] = {
        x <= halfW - 0.75f * w,
        halfW - 0.75f * w <= x && x <= halfW - 0.25f * w,
        x >= halfW - 0.25f * w && x <= Wd - w,
    };
    const bool row[3] = {
        0 <= y && y <= halfH - h,
        halfH - h <= y && y <= halfH,
        y >= halfH && y <= Hd - h,
    };
    int code = 4;
    for (int cell = 0; cell < 9; ++cell) {
        if (row[cell / 3] && column[cell % 3]) {
            code = cell;
            break;
        }
    }

    const int ix = held.Position.x();
    const int iy = held.Position.y();
    const int iw = box.width();
    const int ih = box.height();
    const int iWd = displayed.width();
    const int iHd = displayed.height();
    double mx = 0;
    switch (code % 3) {
    case 0: mx = ix; break;
    case 1: mx = ix + iw / 2 - iWd / 2; break;
    default: mx = iWd - ix - iw; break;
    }
    double my = 0;
    switch (code / 3) {
    case 0: my = iy; break;
    case 1: my = iy + ih / 2 - iHd / 2; break;
    default: my = iHd - iy - ih; break;
    }
    SPlacement placement;
    placement.Code = code;
    placement.MarginX = scale > 0 ? mx / scale : 0;
    placement.MarginY = scale > 0 ? my / scale : 0;
    return placement;
}

}

#include "engine/ImageFilters.h"

#include "engine/OverlayGeometry.h"
#include "engine/ScreenRatio.h"

#include <cmath>

namespace {

using OverlayGeometry::Whole;

} // namespace

void CImageFilters::GetCropRect(QRect& rect, SFilterRecord record, int areaWidth, int areaHeight,
                                double scale)
{
    double left = record.Values[0];
    double top = record.Values[1];
    double width = record.Values[2];
    double height = record.Values[3];
    if (record.Values[4] == 1) {
        // Percentages already refer to the displayed size.
        left = areaWidth * left / 100;
        top = areaHeight * top / 100;
        width = areaWidth * width / 100;
        height = areaHeight * height / 100;
        scale = 1;
    }
    rect = QRect(OverlayGeometry::RoundHalfUp(scale * left), OverlayGeometry::RoundHalfUp(scale * top),
                 Whole(scale * width), Whole(scale * height));
}

void CImageFilters::GetResizeRect(const Magick::Image& photo, Magick::Image& display, QRect& rect,
                                  SFilterRecord& record, int areaWidth, int areaHeight,
                                  double scale)
{
    const double q = ScreenPixelRatio();
    const double photoWidth = double(photo.columns());
    const double photoHeight = double(photo.rows());
    const bool keepAspect = record.Values[2] == 1;
    const int mode = Whole(record.Values[3]);
    const bool noEnlarge = record.Values[5] == 1;

    double r, o, fp, gp;
    if (record.Values[4] != 1) {
        r = record.Values[0];
        o = record.Values[1];
        // A photo with a zero side has no percentage; nothing then counts as enlarging.
        fp = photoWidth > 0 ? record.Values[0] * 100 / photoWidth : 0;
        gp = photoHeight > 0 ? record.Values[1] * 100 / photoHeight : 0;
    } else {
        r = areaWidth * record.Values[0] / 100;
        o = areaHeight * record.Values[1] / 100;
        fp = record.Values[0];
        gp = record.Values[1];
        scale = 1;
    }

    if (!(mode == 0 && !keepAspect)) {
        const double m = std::max(r, o);
        const double aspect = areaHeight > 0 ? double(areaWidth) / areaHeight : 1.0;
        if (aspect >= 1) {
            r = m;
            o = m / aspect;
        } else {
            o = m;
            r = aspect * m;
        }
    }
    // The preview's resize frame keeps dragging from what was settled here.
    record.Values[0] = r;
    record.Values[1] = o;

    int rw = OverlayGeometry::RoundHalfUp(r * scale);
    int rh = OverlayGeometry::RoundHalfUp(o * scale);
    if (rw < 2)
        rw = 1;
    if (rh < 2)
        rh = 1;
    if (q > 1) {
        rw = Whole(rw * q);
        rh = Whole(rh * q);
    }

    QString geometry;
    switch (mode) {
    case 0:
        if (noEnlarge && fp * gp > 10000) {
            rw = Whole(q * areaWidth);
            rh = Whole(q * areaHeight);
        }
        geometry = QString::asprintf("%dx%d", rw, rh);
        if (record.Values[2] == 0)
            geometry += QLatin1Char('!');
        break;
    case 1:
        if (noEnlarge && fp > 100)
            rw = Whole(q * areaWidth);
        geometry = QString::asprintf("%dx0", rw);
        break;
    case 2:
        if (noEnlarge && gp > 100)
            rh = Whole(q * areaHeight);
        geometry = QString::asprintf("0x%d", rh);
        break;
    default:
        if (noEnlarge && fp > 100 && gp > 100) {
            rw = Whole(q * areaWidth);
            rh = Whole(q * areaHeight);
        }
        geometry = QString::asprintf("%dx%d", rw, rh);
        break;
    }
    display.scale(Magick::Geometry(geometry.toStdString()));

    int width = int(display.columns());
    int height = int(display.rows());
    if (q > 1) {
        width = Whole(width / q);
        height = Whole(height / q);
    }
    const int x = areaWidth > width ? OverlayGeometry::RoundHalfUp((areaWidth - width) / 2.0) : 0;
    const int y = areaHeight > height ? OverlayGeometry::RoundHalfUp((areaHeight - height) / 2.0) : 0;
    rect = QRect(x, y, width, height);
}

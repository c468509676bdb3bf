#include "filters/GeometryValues.h"

#include "model/FilterViews.h"
#include "model/Rounding.h"

#include <algorithm>
#include <cmath>

namespace GeometryValues {

double Clamped(double value, double low, double high)
{
    if (std::isnan(value))
        return low;
    return std::clamp(value, low, high);
}

int WrappedDegrees(int degrees)
{
    const int folded = degrees % 360;
    return folded < 0 ? folded + 360 : folded;
}

int QuarterTurnLeft(int degrees)
{
    int v = WrappedDegrees(degrees);
    if (v == 0)
        v = 360;
    return v % 90 == 0 ? v - 90 : v / 90 * 90;
}

int QuarterTurnRight(int degrees)
{
    const int quarter = WrappedDegrees(degrees) / 90 * 90;
    return quarter == 270 ? 0 : quarter + 90;
}

double PercentToPixels(double percent, qint64 side)
{
    if (side <= 0)
        return percent;
    return RoundHalfUp(percent * (double(side) / 100.0));
}

double PixelsToPercent(double pixels, qint64 side)
{
    if (side <= 0)
        return pixels;
    return pixels / (double(side) / 100.0);
}

SCropRect CropDefaults(qint64 width, qint64 height)
{
    // The defaults are in percent.
    const SCropValues d = SCropValues::Read(FilterDescription::DefaultRecord(FilterId::Crop));
    SCropRect r;
    if (width <= 0 || height <= 0) {
        r.Left = d.Left;
        r.Top = d.Top;
        r.Width = d.Width;
        r.Height = d.Height;
        r.Unit = int(d.Unit);
        return r;
    }
    const double w = double(width);
    const double h = double(height);
    r.Left = w * d.Left / 100;
    r.Top = h * d.Top / 100;
    r.Width = w * d.Width / 100;
    r.Height = h * d.Height / 100;
    return r;
}

double MinimumSize(int unit)
{
    return unit == 1 ? 0.01 : 1.0;
}

SResizeSize ResizeDefaults(qint64 width, qint64 height)
{
    // The defaults are in percent.
    const SResizeValues d = SResizeValues::Read(FilterDescription::DefaultRecord(FilterId::Resize));
    SResizeSize s;
    if (width <= 0 || height <= 0) {
        s.Width = d.Width;
        s.Height = d.Height;
        s.Unit = int(d.Unit);
        return s;
    }
    s.Width = d.Width / 100 * double(width);
    s.Height = d.Height / 100 * double(height);
    return s;
}

double ResizePixelMaximum(qint64 side, double stored)
{
    const double fromPhoto = side <= 0 ? MaxSize : std::min(10.0 * double(side), MaxSize);
    return std::max(fromPhoto, Clamped(stored, 0, MaxSize));
}

SResizeSize ResizeOrientationFit(double width, double height, qint64 photoWidth, qint64 photoHeight)
{
    SResizeSize s;
    const double m = std::max(width, height);
    if (photoWidth <= 0 || photoHeight <= 0) {
        s.Width = s.Height = m;
        return s;
    }
    const double aspect = double(photoWidth) / double(photoHeight);
    if (aspect >= 1) {
        s.Width = m;
        s.Height = m / aspect;
    } else {
        s.Width = m * aspect;
        s.Height = m;
    }
    return s;
}

double ResizeLinkedHeight(double width, int unit, qint64 photoWidth, qint64 photoHeight)
{
    if (unit == 1)
        return width;
    const double ratio = photoWidth > 0 && photoHeight > 0 ? double(photoWidth) / double(photoHeight) : 1.0;
    return RoundHalfUp(width / ratio);
}

double ResizeLinkedWidth(double height, int unit, qint64 photoWidth, qint64 photoHeight)
{
    if (unit == 1)
        return height;
    const double ratio = photoWidth > 0 && photoHeight > 0 ? double(photoHeight) / double(photoWidth) : 1.0;
    return RoundHalfUp(height / ratio);
}

int BorderSideInUnit(int number, int toUnit, qint64 side)
{
    if (side <= 0)
        return number;
    const double factor = double(side) / 100.0;
    const int converted = RoundHalfUp(toUnit == 1 ? number / factor : number * factor);
    return std::clamp(converted, 0, int(MaxSize));
}

}

#include "engine/filters/FilterGeometry.h"

#include "model/FilterViews.h"
#include "model/Rounding.h"

#include <algorithm>
#include <cmath>

namespace FilterGeometry {

int RaiseSize(int width, int height, double size)
{
    return int(std::min(width, height) * (size * 0.25 / 100));
}

namespace {

// ImageMagick's fit of a W × H photo inside a box, keeping its aspect ratio.
QSize FitInside(double W, double H, double boxWidth, double boxHeight)
{
    if (W <= 0 || H <= 0)
        return QSize();
    const double s = std::min(boxWidth / W, boxHeight / H);
    return QSize(std::max(1, RoundHalfUp(W * s)), std::max(1, RoundHalfUp(H * s)));
}

// A box side that leaves the other one to the aspect ratio.
constexpr double Unbounded = 1e9;

}

SResizePlan ResizePlan(const SFilterRecord& record, int width, int height)
{
    const double W = width;
    const double H = height;
    const double aspect = (width == 0 || height == 0) ? 1.0 : W / H;
    const SResizeValues values = SResizeValues::Read(record);
    const bool percent = values.Unit == 1;
    const bool keepAspect = values.KeepAspect == 1;
    const bool exact = values.KeepAspect == 0;
    const bool noEnlarge = values.NoUpscale == 1;
    const int mode = int(values.Mode);

    double w = values.Width;
    double h = values.Height;
    if (percent) {
        w = values.Width * W / 100;
        h = values.Height * H / 100;
    }

    SResizePlan plan;
    plan.BoxWidth = values.Width;
    plan.BoxHeight = values.Height;
    switch (mode) {
    case 0: {
        int boxW = 0;
        int boxH = 0;
        if (!percent && keepAspect) {
            // The larger asked size goes to the photo's longer side.
            const double m = std::max(w, h);
            if (aspect >= 1) {
                w = m;
                h = m / aspect;
            } else {
                h = m;
                w = m * aspect;
            }
            plan.BoxWidth = w;
            plan.BoxHeight = h;
            // The shorter side of the box is rounded up: rounded down it would be the tighter
            // one for the fit and take a pixel off the longer side (400 asked, 399 made).
            boxW = aspect >= 1 ? RoundHalfUp(w) : int(std::ceil(w - 1e-9));
            boxH = aspect >= 1 ? int(std::ceil(h - 1e-9)) : RoundHalfUp(h);
        } else {
            boxW = RoundHalfUp(w);
            boxH = RoundHalfUp(h);
        }
        plan.Geometry = QStringLiteral("%1x%2").arg(boxW).arg(boxH);
        if (exact)
            plan.Geometry += QLatin1Char('!');
        plan.Size = exact ? QSize(boxW, boxH) : FitInside(W, H, boxW, boxH);
        // Compares areas, so a long thin size asked of a square photo still scales.
        plan.Skip = noEnlarge && w * h > W * H;
        break;
    }
    case 1:
        plan.Geometry = QStringLiteral("%1x0").arg(RoundHalfUp(w));
        plan.Size = FitInside(W, H, RoundHalfUp(w), Unbounded);
        plan.Skip = noEnlarge && W < w;
        break;
    case 2:
        plan.Geometry = QStringLiteral("0x%1").arg(RoundHalfUp(h));
        plan.Size = FitInside(W, H, Unbounded, RoundHalfUp(h));
        plan.Skip = noEnlarge && H < h;
        break;
    case 3:
        plan.Geometry = QStringLiteral("%1x%2").arg(RoundHalfUp(w)).arg(RoundHalfUp(h));
        plan.Size = FitInside(W, H, RoundHalfUp(w), RoundHalfUp(h));
        plan.Skip = noEnlarge && W < w && H < h;
        break;
    default:
        // An unknown mode builds no geometry and leaves the photo as it is.
        plan.Skip = true;
        break;
    }
    if (plan.Skip)
        plan.Size = (width > 0 && height > 0) ? QSize(width, height) : QSize();
    return plan;
}

SCropPlan CropPlan(const SFilterRecord& record, int width, int height)
{
    const SCropValues values = SCropValues::Read(record);
    double left = values.Left;
    double top = values.Top;
    double w = values.Width;
    double h = values.Height;
    if (values.Unit == 1) {
        left *= double(width) / 100;
        w *= double(width) / 100;
        top *= double(height) / 100;
        h *= double(height) / 100;
    }
    SCropPlan plan;
    plan.Skip = left >= width || top >= height;
    plan.Left = static_cast<long long>(left);
    plan.Top = static_cast<long long>(top);
    plan.Width = static_cast<long long>(w);
    plan.Height = static_cast<long long>(h);
    return plan;
}

SBorderPlan BorderPlan(const SFilterRecord& record, int width, int height)
{
    const SBorderValues values = SBorderValues::Read(record);
    SBorderPlan plan;
    plan.Top = values.Top;
    plan.Bottom = values.Bottom;
    plan.Left = values.Left;
    plan.Right = values.Right;
    if (values.Uniform != 0)
        plan.Bottom = plan.Left = plan.Right = plan.Top;
    if (values.Unit == 1) {
        plan.Top *= double(height) / 100;
        plan.Bottom *= double(height) / 100;
        plan.Left *= double(width) / 100;
        plan.Right *= double(width) / 100;
    }
    return plan;
}

bool RotateApplies(double condition, int width, int height)
{
    const double aspect = (width == 0 || height == 0) ? 1.0 : double(width) / height;
    if (condition == 1 && aspect > 1)
        return false;
    if (condition == 2 && aspect < 1)
        return false;
    return true;
}

} // namespace FilterGeometry

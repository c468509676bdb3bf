#pragma once
#include "model/FilterRecord.h"

#include <QSize>
#include <QString>

// The sizes and decisions of the transform and border filters, apart from the pixels.
namespace FilterGeometry {

// Raise: border of min(width, height) × (size × 0.25 / 100) pixels, truncated.
int RaiseSize(int width, int height, double size);

// Resize: what a record does to a photo of width × height. The filter, the reduced decode and
// the preview's resize frame all follow this one rule.
struct SResizePlan
{
    // Leave the photo as it is: the record asks not to enlarge a photo it would enlarge, or
    // its mode is unknown.
    bool Skip = false;
    // The ImageMagick geometry text the filter scales to ("WxH!" exact, "WxH" fit inside,
    // "Wx0" or "0xH" one side fixed).
    QString Geometry;
    // The size that geometry gives the photo (ImageMagick's own rounding: half up, at least 1);
    // the photo's own size when skipped, empty when the photo has a zero side.
    QSize Size;
    // The asked box in the record's own unit, after the one rule that settles it: with keep
    // aspect in pixel mode 0, the larger asked size goes to the photo's longer side.
    double BoxWidth = 0;
    double BoxHeight = 0;
};
SResizePlan ResizePlan(const SFilterRecord& record, int width, int height);

// Crop: the kept rectangle (truncated), or skip when its corner lies right of or below the photo.
struct SCropPlan
{
    bool Skip = false;
    long long Left = 0;
    long long Top = 0;
    long long Width = 0;
    long long Height = 0;
};
SCropPlan CropPlan(const SFilterRecord& record, int width, int height);

// Simple Border: the four sides in pixels (fractions kept; the canvas rounds, the offset truncates).
struct SBorderPlan
{
    double Top = 0;
    double Bottom = 0;
    double Left = 0;
    double Right = 0;
};
SBorderPlan BorderPlan(const SFilterRecord& record, int width, int height);

// Rotate: whether the condition (0 all, 1 only portrait, 2 only landscape) lets a photo turn.
bool RotateApplies(double condition, int width, int height);

} // namespace FilterGeometry

#pragma once
#include "model/FilterRecord.h"

#include <QString>

// The sizes and decisions of the transform and border filters, apart from the pixels.
namespace FilterGeometry {

// Rounds half up: the whole part, plus 1 when the fraction is at least 0.5.
int RoundHalfUp(double value);

// Raise: border of min(width, height) × (size × 0.25 / 100) pixels, truncated.
int RaiseSize(int width, int height, double size);

// Resize: the ImageMagick geometry text for a record, or skip when the record asks not to
// enlarge a photo that it would enlarge.
struct SResizePlan
{
    bool Skip = false;
    QString Geometry;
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

#include "engine/FilterGeometry.h"
#include "engine/ImageFilters.h"
#include "model/FilterViews.h"

// Rotate (5070): value 0 angle in degrees clockwise, value 1 condition (0 all, 1 only
// portrait, 2 only landscape); square photos turn under every condition.
bool CImageFilters::Rotate()
{
    const SRotateValues values = SRotateValues::Read(Record);
    if (!FilterGeometry::RotateApplies(values.Condition, int(Target->columns()), int(Target->rows())))
        return true;
    // The canvas grows to hold the turned photo; the corners take the background colour.
    Target->rotate(values.Degrees);
    return true;
}

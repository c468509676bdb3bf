#include "engine/FilterGeometry.h"
#include "engine/ImageFilters.h"

// Rotate (5070): value 0 angle in degrees clockwise, value 1 condition (0 all, 1 only
// portrait, 2 only landscape); square photos turn under every condition.
bool CImageFilters::Rotate()
{
    if (!FilterGeometry::RotateApplies(Record.Values[1], int(Target->columns()), int(Target->rows())))
        return true;
    // The canvas grows to hold the turned photo; the corners take the background colour.
    Target->rotate(Record.Values[0]);
    return true;
}

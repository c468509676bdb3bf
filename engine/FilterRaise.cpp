#include "engine/FilterGeometry.h"
#include "engine/ImageFilters.h"
#include "model/FilterViews.h"

// Raise (2010): value 0 border size in steps of 0.25 % of the shorter side, value 1 raise (≠ 0)
// or lower (0).
bool CImageFilters::ApplyRaise()
{
    const SRaiseValues values = SRaiseValues::Read(Record);
    const int b = FilterGeometry::RaiseSize(int(Target->columns()), int(Target->rows()),
                                            values.Border);
    if (b <= 0)
        return true;   // nothing to draw; ImageMagick would refuse a 0-pixel bevel anyway
    Target->raise(Magick::Geometry(size_t(b), size_t(b), 0, 0), values.Raised != 0);
    return true;
}

#include "engine/filters/FilterWorkRaise.h"

#include "engine/filters/FilterGeometry.h"
#include "engine/filters/ImageFilters.h"
#include "model/FilterViews.h"

bool CFilterWorkRaise::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const SRaiseValues values = SRaiseValues::Read(filters.Record);
    const int b = FilterGeometry::RaiseSize(int(target.columns()), int(target.rows()), values.Border);
    if (b <= 0)
        return true;   // nothing to draw; ImageMagick would refuse a 0-pixel bevel anyway
    target.raise(Magick::Geometry(size_t(b), size_t(b), 0, 0), values.Raised != 0);
    return true;
}

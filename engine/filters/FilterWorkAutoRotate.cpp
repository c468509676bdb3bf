#include "engine/filters/FilterWorkAutoRotate.h"

#include "engine/filters/ImageFilters.h"
#include "engine/formats/LeanTurn.h"
#include "engine/formats/UprightPhoto.h"

// Undoes the EXIF orientation, then marks the photo top-left. Photos read by the engine are
// upright already; this turns images handed in some other way.
bool CFilterWorkAutoRotate::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    UprightPhoto::Turn(target, LeanTurn::Orientation(target));
    // Already marked: setting it again would only detach the shared image for nothing.
    if (target.orientation() != Magick::TopLeftOrientation)
        target.orientation(Magick::TopLeftOrientation);
    return true;
}

SDecodeStep CFilterWorkAutoRotate::DecodeStep(const SFilterRecord& record, int width, int height) const
{
    Q_UNUSED(record);
    Q_UNUSED(width);
    Q_UNUSED(height);
    // Reading turns the photo upright already.
    SDecodeStep step;
    step.Kind = SDecodeStep::Passes;
    return step;
}

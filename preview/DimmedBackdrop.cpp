#include "preview/DimmedBackdrop.h"

#include "engine/formats/PixelAccess.h"
#include "model/Utils.h"

#include <atomic>

namespace DimmedBackdrop {

namespace {

std::atomic<int> made{0};

}

bool Make(const Magick::Image& photo, Magick::Image& dimmed)
{
    ++made;
    try {
        dimmed = photo;
        dimmed.gamma(0.4);
        const Magick::Image shade = PixelAccess::Filled(int(dimmed.columns()), int(dimmed.rows()),
                                                        qRgba(0, 0, 0, 166));
        dimmed.composite(shade, 0, 0, Magick::OverCompositeOp);
        return true;
    } catch (const std::exception& e) {
        LogDebug("DimmedBackdrop::Make", QString("! ") + e.what());
        dimmed = Magick::Image();
        return false;
    }
}

int Made()
{
    return made;
}

bool CKept::Make(const Magick::Image& photo, Magick::Image& dimmed)
{
    if (photo.isValid() && source.isValid() && source.constImage() == photo.constImage() && backdrop.isValid()) {
        dimmed = backdrop;
        return true;
    }
    source = Magick::Image();
    backdrop = Magick::Image();
    if (!DimmedBackdrop::Make(photo, dimmed))
        return false;
    source = photo;
    backdrop = dimmed;
    return true;
}

bool Place(const Magick::Image& result, Magick::Image& backdrop)
{
    if (result.columns() > backdrop.columns() || result.rows() > backdrop.rows())
        return false;
    try {
        const int x = (int(backdrop.columns()) - int(result.columns())) / 2;
        const int y = (int(backdrop.rows()) - int(result.rows())) / 2;
        backdrop.composite(result, x, y, Magick::OverCompositeOp);
        return true;
    } catch (const std::exception& e) {
        LogDebug("DimmedBackdrop::Place", QString("! ") + e.what());
        return false;
    }
}

}

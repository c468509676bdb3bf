#include "preview/ZoomAvailability.h"

#include <algorithm>

namespace ZoomAvailability {

bool ViewZooms(SZoomViewState view, SZoomViewState linked)
{
    return view.ImageShown && !view.Rendering && !linked.Rendering;
}

bool ButtonsZoom(const QList<SZoomViewState>& views)
{
    const auto shown = [](SZoomViewState view) { return view.ImageShown; };
    const auto rendering = [](SZoomViewState view) { return view.Rendering; };
    return std::any_of(views.begin(), views.end(), shown) && std::none_of(views.begin(), views.end(), rendering);
}

}

#pragma once
#include <QList>

// When a zoom request does something, apart from any widget. A view zooms only a result it
// shows, and not while it or the view linked to it renders: the render's result would arrive at
// the zoom it was asked with. Zoom buttons are enabled exactly while a click on them would zoom,
// so that a click is never dropped unseen.
struct SZoomViewState
{
    bool ImageShown = false;
    bool Rendering = false;
};

namespace ZoomAvailability {

// A view with the view linked to it (a default state when it has none).
bool ViewZooms(SZoomViewState view, SZoomViewState linked = SZoomViewState());

// Buttons that zoom every view of views (one view alone, or both views of a linked pair): a
// click zooms when one of them shows a result and none renders.
bool ButtonsZoom(const QList<SZoomViewState>& views);

}

#pragma once
#include <QList>
#include <QString>

// Which photo a zoom click applies to, apart from any widget. A page waits a moment after a
// photo is chosen before it previews it; a click in that wait belongs to the photo that comes,
// not to the one still shown: it is held, and applied once the coming photo shows.
enum class EZoomStep
{
    Fit,
    Actual,   // 100 %
    In,
    Out,
};

// What the page and its views show when a click comes or a held click is looked at.
struct SZoomScene
{
    bool Waiting = false;   // the page waits to preview its photo
    QString PagePhoto;      // the photo the page means to show (its current row); empty: none
    QString ViewPhoto;      // the photo the view shows or renders
    bool Zooms = false;     // a click would zoom the views now (ZoomAvailability::ButtonsZoom)
    bool Rendering = false; // a view renders
};

namespace ZoomTarget {

// True when a click belongs to a photo the view does not show yet: it is held for it.
bool HoldsClick(const SZoomScene& scene);

// The held steps with one more: a fit or 100 % replaces the steps before it.
QList<EZoomStep> WithStep(QList<EZoomStep> held, EZoomStep step);

enum class EHeldFate
{
    Keep,    // the photo has not shown yet
    Apply,   // the photo shows and the views zoom: the steps are applied now
    Drop,    // the photo will not show (its render ended without it, or the view went elsewhere)
};
EHeldFate Fate(const SZoomScene& scene);

}

#include "preview/ZoomTarget.h"

namespace ZoomTarget {

bool HoldsClick(const SZoomScene& scene)
{
    return scene.Waiting && !scene.PagePhoto.isEmpty() && scene.PagePhoto != scene.ViewPhoto;
}

QList<EZoomStep> WithStep(QList<EZoomStep> held, EZoomStep step)
{
    if (step == EZoomStep::Fit || step == EZoomStep::Actual)
        held.clear();
    held.append(step);
    return held;
}

EHeldFate Fate(const SZoomScene& scene)
{
    // Another photo may still be chosen during the wait: the steps go to the one that comes.
    if (scene.Waiting)
        return scene.PagePhoto == scene.ViewPhoto && scene.Zooms ? EHeldFate::Apply : EHeldFate::Keep;
    if (scene.PagePhoto != scene.ViewPhoto)
        return EHeldFate::Drop;
    if (scene.Zooms)
        return EHeldFate::Apply;
    return scene.Rendering ? EHeldFate::Keep : EHeldFate::Drop;
}

}

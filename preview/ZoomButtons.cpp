#include "preview/ZoomButtons.h"

#include "preview/ControlImage.h"
#include "preview/ZoomAvailability.h"

#include <QAbstractButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

QList<SZoomViewState> States(const QList<CControlImage*>& views)
{
    QList<SZoomViewState> states;
    for (const CControlImage* view : views)
        states.append(view->ZoomState());
    return states;
}

}

void FollowZoomState(const QList<QAbstractButton*>& buttons, const QList<CControlImage*>& views)
{
    if (buttons.isEmpty())
        return;
    const auto follow = [buttons, views] {
        const bool zooms = ZoomAvailability::ButtonsZoom(States(views));
        for (QAbstractButton* button : buttons)
            button->setEnabled(zooms);
    };
    // Direct: the buttons change with the flags, before anything else runs on the window's thread.
    for (CControlImage* view : views)
        QObject::connect(view, &CControlImage::ZoomStateChanged, buttons.first(), follow, Qt::DirectConnection);
    follow();
}

CZoomClicks::CZoomClicks(const QList<QAbstractButton*>& buttons, const QList<CControlImage*>& views, SPage page)
    : QObject(buttons.value(0))
    , Views(views)
    , Page(std::move(page))
{
    const EZoomStep steps[] = {EZoomStep::Fit, EZoomStep::Actual, EZoomStep::In, EZoomStep::Out};
    for (int i = 0; i < buttons.size() && i < 4; ++i) {
        const EZoomStep step = steps[i];
        connect(buttons.at(i), &QAbstractButton::clicked, this, [this, step] { Click(step); });
    }
    // Queued: a result's whole arrival (a fit it asks for included) comes before held steps.
    for (CControlImage* view : views)
        connect(view, &CControlImage::ZoomStateChanged, this, &CZoomClicks::LookAtHeld, Qt::QueuedConnection);
    if (Page.Wait)
        connect(Page.Wait, &QTimer::timeout, this, &CZoomClicks::LookAtHeld, Qt::QueuedConnection);
}

void CZoomClicks::Click(EZoomStep step)
{
    // Steps held before go first; a click behind them waits with them.
    LookAtHeld();
    if (!Held.isEmpty() || ZoomTarget::HoldsClick(Scene()))
        Held = ZoomTarget::WithStep(Held, step);
    else
        Apply(step, Views);
}

SZoomScene CZoomClicks::Scene() const
{
    SZoomScene scene;
    scene.Waiting = Page.Wait && Page.Wait->isActive();
    scene.PagePhoto = Page.Photo ? Page.Photo() : QString();
    const CControlImage* main = Page.MainView ? Page.MainView() : Views.value(0);
    scene.ViewPhoto = main ? main->Path() : QString();
    const QList<SZoomViewState> states = States(Views);
    scene.Zooms = ZoomAvailability::ButtonsZoom(states);
    scene.Rendering = std::any_of(states.begin(), states.end(), [](SZoomViewState view) { return view.Rendering; });
    return scene;
}

void CZoomClicks::LookAtHeld()
{
    if (Held.isEmpty())
        return;
    const SZoomScene scene = Scene();
    switch (ZoomTarget::Fate(scene)) {
    case ZoomTarget::EHeldFate::Keep:
        return;
    case ZoomTarget::EHeldFate::Drop:
        Held.clear();
        return;
    case ZoomTarget::EHeldFate::Apply:
        break;
    }
    // The steps are the coming photo's: a view that shows another one (the hidden view of a
    // pair) keeps its zoom.
    QList<CControlImage*> showing;
    for (CControlImage* view : std::as_const(Views))
        if (view->Path() == scene.PagePhoto)
            showing.append(view);
    const QList<EZoomStep> steps = std::exchange(Held, {});
    for (EZoomStep step : steps)
        Apply(step, showing);
}

void CZoomClicks::Apply(EZoomStep step, const QList<CControlImage*>& views)
{
    for (CControlImage* view : views) {
        switch (step) {
        case EZoomStep::Fit:
            view->ZoomToFit();
            break;
        case EZoomStep::Actual:
            view->ZoomTo100();
            break;
        case EZoomStep::In:
            view->ZoomIn();
            break;
        case EZoomStep::Out:
            view->ZoomOut();
            break;
        }
    }
}

#include "preview/ZoomButtons.h"

#include "preview/ControlImage.h"
#include "preview/ZoomAvailability.h"

#include <QAbstractButton>

void FollowZoomState(const QList<QAbstractButton*>& buttons, const QList<CControlImage*>& views)
{
    if (buttons.isEmpty())
        return;
    const auto follow = [buttons, views] {
        QList<SZoomViewState> states;
        for (const CControlImage* view : views)
            states.append(view->ZoomState());
        const bool zooms = ZoomAvailability::ButtonsZoom(states);
        for (QAbstractButton* button : buttons)
            button->setEnabled(zooms);
    };
    // Direct: the buttons change with the flags, before anything else runs on the window's thread.
    for (CControlImage* view : views)
        QObject::connect(view, &CControlImage::ZoomStateChanged, buttons.first(), follow, Qt::DirectConnection);
    follow();
}

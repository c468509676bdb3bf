#pragma once
#include "preview/ZoomTarget.h"

#include <QList>
#include <QObject>

#include <functional>

class CControlImage;
class QAbstractButton;
class QTimer;

// Keeps an owner's zoom buttons enabled exactly while a click on them zooms one of views (one
// view alone, or both views of a linked pair): a click while a view renders or shows nothing
// would be dropped, so the buttons show they do nothing then. The buttons follow the views
// until the first button goes.
void FollowZoomState(const QList<QAbstractButton*>& buttons, const QList<CControlImage*>& views);

// The zoom buttons of a page that previews its chosen photo after a wait: each click zooms
// every view, except a click during the wait for a photo the main view does not show yet,
// which is held and applied once that photo shows (ZoomTarget).
class CZoomClicks : public QObject
{
    Q_OBJECT

public:
    struct SPage
    {
        QTimer* Wait = nullptr;                       // the wait before the chosen photo's preview
        std::function<QString()> Photo;               // the photo the page means to show
        std::function<CControlImage*()> MainView;     // the view that shows it
    };
    // Buttons in the order fit, 100 %, zoom in, zoom out; made a child of the first button.
    CZoomClicks(const QList<QAbstractButton*>& buttons, const QList<CControlImage*>& views, SPage page);

    void Click(EZoomStep step);

private:
    SZoomScene Scene() const;
    // Applies the held steps, drops them or keeps them, as their photo's state says.
    void LookAtHeld();
    void Apply(EZoomStep step, const QList<CControlImage*>& views);

    QList<CControlImage*> Views;
    SPage Page;
    QList<EZoomStep> Held;
};

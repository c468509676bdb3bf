#pragma once
#include <QList>

class CControlImage;
class QAbstractButton;

// Keeps an owner's zoom buttons enabled exactly while a click on them zooms one of views (one
// view alone, or both views of a linked pair): a click while a view renders or shows nothing
// would be dropped, so the buttons show they do nothing then. The buttons follow the views
// until the first button goes.
void FollowZoomState(const QList<QAbstractButton*>& buttons, const QList<CControlImage*>& views);

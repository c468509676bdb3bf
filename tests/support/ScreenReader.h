#pragma once
// Drives a control as a screen reader does: through the control's accessible actions, with no
// mouse click and no key press.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>

namespace ScreenReader {

// Toggles a check box with its accessible toggle action; false when it offers none.
inline bool Toggle(QAbstractButton* box)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(box);
    if (!control || !control->actionInterface())
        return false;
    if (!control->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        return false;
    control->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    return true;
}

}

#pragma once
#include <QAbstractButton>
#include <QSignalBlocker>

// Check boxes are followed by their state (toggled), so that a change by mouse, key or screen
// reader all count. The program's own setting of a box, when it shows a stored record or
// resets a page, is no such change: it sets the box quietly, and the page applies it itself.
inline void SetCheckedQuietly(QAbstractButton* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

#include "step2/HistoryKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

CHistoryKeys::CHistoryKeys(QWidget* watchedDialog)
    : QObject(watchedDialog)
    , dialog(watchedDialog)
{
    // The focus widget gets the keys first; only the application sees them before it does.
    qApp->installEventFilter(this);
}

CHistoryKeys::EKey CHistoryKeys::KeyOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Z)
        return EKey::Undo;
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Y)
        return EKey::Redo;
    if (event->matches(QKeySequence::Undo))
        return EKey::Undo;
    if (event->matches(QKeySequence::Redo))
        return EKey::Redo;
    return EKey::None;
}

bool CHistoryKeys::Watches(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != dialog)
        return false;
    for (QWidget* w = widget; w && w != dialog; w = w->parentWidget()) {
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            return false;
    }
    return true;
}

bool CHistoryKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const EKey key = KeyOf(static_cast<QKeyEvent*>(event));
    if (key == EKey::None || !Watches(watched))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken as a key press of the focus widget, which lands below; no field's undo runs.
        event->accept();
        return true;
    }
    if (key == EKey::Undo)
        emit Undo();
    else
        emit Redo();
    return true;
}

#include "step2/HistoryKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The number or line field a widget belongs to (a number field's own line included); null
// for any other widget and for read-only fields.
QWidget* EditableField(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            return spin->isReadOnly() ? nullptr : spin;
    }
    auto* line = qobject_cast<QLineEdit*>(widget);
    return line && !line->isReadOnly() ? line : nullptr;
}

QString FieldText(const QWidget* field)
{
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return spin->text();
    return static_cast<const QLineEdit*>(field)->text();
}

}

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

void CHistoryKeys::Committed()
{
    typed.clear();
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

void CHistoryKeys::NoteTyping(QObject* watched)
{
    QWidget* field = EditableField(static_cast<QWidget*>(watched));
    if (!field)
        return;
    for (const STyped& entry : qAsConst(typed)) {
        if (entry.Field == field)
            return;
    }
    typed.append({field, FieldText(field)});
}

bool CHistoryKeys::TakePendingTyping()
{
    bool pending = false;
    for (const STyped& entry : qAsConst(typed))
        pending = pending || (entry.Field && FieldText(entry.Field) != entry.Before);
    typed.clear();
    return pending;
}

bool CHistoryKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    if (!Watches(watched))
        return false;
    const EKey key = KeyOf(static_cast<QKeyEvent*>(event));
    if (key == EKey::None) {
        if (type == QEvent::KeyPress)
            NoteTyping(watched);
        return false;
    }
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

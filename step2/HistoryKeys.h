#pragma once
#include <QObject>

class QKeyEvent;
class QWidget;

// Ctrl+Z and Ctrl+Y typed anywhere in one dialog reach the dialog's own history. Number and
// line fields would otherwise take them for their private undo of the typed text, and the
// person's step back would not happen. A multi-line text field keeps its own undo: there the
// keys edit the text being written.
class CHistoryKeys : public QObject
{
    Q_OBJECT

public:
    enum class EKey { None, Undo, Redo };

    // Watches the key presses of the dialog's widgets for as long as this object lives.
    explicit CHistoryKeys(QWidget* dialog);

    // Undo for Ctrl+Z, Redo for Ctrl+Y (and the platform's own undo and redo keys).
    static EKey KeyOf(const QKeyEvent* event);

signals:
    void Undo();
    void Redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A widget of the dialog outside any multi-line text field.
    bool Watches(QObject* watched) const;

    QWidget* dialog;
};

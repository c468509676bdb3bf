#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;

// Ctrl+Z and Ctrl+Y typed anywhere in one dialog reach the dialog's own history. Number and
// line fields would otherwise take them for their private undo of the typed text, and the
// person's step back would not happen. Typing that the history has not taken yet is what a
// first Ctrl+Z takes back, as the field's own undo would; the next one steps back through
// the history. A multi-line text field keeps its own undo: there the keys edit the text being
// written.
class CHistoryKeys : public QObject
{
    Q_OBJECT

public:
    enum class EKey { None, Undo, Redo };

    // Watches the key presses of the dialog's widgets for as long as this object lives.
    explicit CHistoryKeys(QWidget* dialog);

    // Undo for Ctrl+Z, Redo for Ctrl+Y (and the platform's own undo and redo keys).
    static EKey KeyOf(const QKeyEvent* event);

    // The dialog's history has taken what the fields show: typing so far is no longer undone
    // by itself.
    void Committed();
    // Whether a field shows typing that the history has not taken; true once: the dialog then
    // shows its current state again in place of stepping back.
    bool TakePendingTyping();

signals:
    void Undo();
    void Redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A widget of the dialog outside any multi-line text field.
    bool Watches(QObject* watched) const;
    // Notes the text of the field a key goes to, the first time after a commit.
    void NoteTyping(QObject* watched);

    struct STyped
    {
        QPointer<QWidget> Field;
        QString Before;
    };

    QWidget* dialog;
    QList<STyped> typed;
};

#pragma once
#include <QString>

class QCommandLinkButton;
class QObject;
class QPushButton;
class QTimer;
class QWidget;

// The Step 2 page's small widgets, made alike in each of its parts.
namespace PageWidgets {

// Previews are started by single-shot timers so that a burst of changes starts one preview.
QTimer* MakeTimer(QObject* owner, bool singleShot);
QCommandLinkButton* MakeIconButton(QWidget* parent, const char* name);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int minimumWidth);

}

#pragma once
#include <QString>

namespace Platform {

// Opens a local file with the desktop's default application. False when no opener took it.
bool OpenWithDesktop(const QString& path);

// The help page of a topic: <data>/help/<topic>.
QString HelpPage(const QString& topic);

enum class HelpResult { Opened, Missing, NotOpened };

// Opens the help page of a topic when it exists; the caller reports a Missing or NotOpened page.
HelpResult OpenHelp(const QString& topic);

}

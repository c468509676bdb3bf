#pragma once
#include <QString>

namespace Platform {

// The per-user settings store of an organisation and application: Qt's native format, which on
// Linux is the INI file $XDG_CONFIG_HOME/<organization>/<application>.conf.
QString SettingsFile(const QString& organization, const QString& application);

}

#include "platform/SettingsLocation.h"

#include <QSettings>

namespace Platform {

QString SettingsFile(const QString& organization, const QString& application)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application).fileName();
}

}

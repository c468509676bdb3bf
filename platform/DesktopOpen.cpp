#include "platform/DesktopOpen.h"
#include "platform/DataFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Platform {

bool OpenWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString HelpPage(const QString& topic)
{
    return DataFile(QStringLiteral("help/") + topic);
}

HelpResult OpenHelp(const QString& topic)
{
    const QString page = HelpPage(topic);
    if (topic.isEmpty() || !QFileInfo(page).isFile())
        return HelpResult::Missing;
    return OpenWithDesktop(page) ? HelpResult::Opened : HelpResult::NotOpened;
}

}

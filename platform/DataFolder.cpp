#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Platform {

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (early start-up, small tools) ask the kernel directly.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString DataFolder()
{
    const QString fromEnv = qEnvironmentVariable("GLIMMERSET_DATA");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(QDir(fromEnv).absolutePath());

    const QString program = ProgramFolder();
    const QString beside = program + QStringLiteral("/Data");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(program + QStringLiteral("/../share/glimmerset/Data"));
}

QString DataFile(const QString& relative)
{
    QString rest = relative;
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    if (rest.startsWith(QStringLiteral("Data/")))
        rest.remove(0, 5);
    return DataFolder() + QLatin1Char('/') + rest;
}

}

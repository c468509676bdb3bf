#include "platform/StandardFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {

static QString firstLocation(QStandardPaths::StandardLocation kind)
{
    const QStringList all = QStandardPaths::standardLocations(kind);
    QString folder = all.isEmpty() ? QStandardPaths::writableLocation(kind) : all.first();
    // Never hand out an empty folder: callers append "/Glimmerset/..." to it.
    if (folder.isEmpty())
        folder = QDir::homePath();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

QString DocumentsFolder() { return firstLocation(QStandardPaths::DocumentsLocation); }
QString PicturesFolder() { return firstLocation(QStandardPaths::PicturesLocation); }

}

#include "engine/ImageInput.h"

#include <QFile>
#include <QFileInfo>

QByteArray ImageInput::SafeInputPath(const QString& path)
{
    if (path.isEmpty())
        return QByteArray();
    const QFileInfo info(path);
    // isFile() follows symbolic links, so a link to a FIFO or a device is refused too.
    if (!info.isFile())
        return QByteArray();
    const QString absolute = info.absoluteFilePath();
    if (absolute.contains(QChar(0)))
        return QByteArray();
    return QFile::encodeName(absolute);
}

QString ImageInput::Extension(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    return (dot < 0 ? path : path.mid(dot + 1)).toUpper();
}

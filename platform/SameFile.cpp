#include "platform/SameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Platform {

bool IsSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a {};
    struct stat b {};
    const bool haveFirst = ::stat(QFile::encodeName(first).constData(), &a) == 0;
    const bool haveSecond = ::stat(QFile::encodeName(second).constData(), &b) == 0;
    if (haveFirst && haveSecond)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (haveFirst != haveSecond)
        return false;
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}

}

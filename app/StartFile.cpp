#include "app/StartFile.h"

#include <QDir>

SStartFile::EKind SStartFile::Kind() const
{
    if (!FileGiven)
        return None;
    if (Extension == QLatin1String("glf"))
        return Profile;
    if (Extension == QLatin1String("gls"))
        return Script;
    return Other;
}

namespace {

SStartFile StartFileAt(QString path, const QString& startFolder)
{
    SStartFile file;
    file.FileGiven = true;
    if (!path.isEmpty() && QDir::isRelativePath(path))
        path = QDir(startFolder).absoluteFilePath(path);
    file.FilePath = path;
    // The extension is looked for in the file name only: a dot in a folder name is no extension.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    file.Extension = dot < 0 ? name : name.mid(dot + 1);
    return file;
}

}

SStartFile StartFileFromArguments(const QStringList& arguments, const QString& startFolder)
{
    if (arguments.size() < 2)
        return SStartFile();
    QString path = arguments.at(1);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return StartFileAt(path, startFolder);
}

SStartFile StartFileForPath(const QString& path)
{
    if (path.isEmpty())
        return SStartFile();
    return StartFileAt(path, QDir::currentPath());
}

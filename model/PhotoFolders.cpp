#include "model/PhotoFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace PhotoFolders {

namespace {

// The platform's separators become "/" (on Linux "\\" is a legal character of a name and stays).
QString ToSlashes(const QString& path)
{
    return QDir::fromNativeSeparators(path);
}

// True the first time a walk reaches this folder (by where it really is).
bool FirstVisit(const QString& folder, QSet<QString>& visited)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    if (visited.contains(canonical))
        return false;
    visited.insert(canonical);
    return true;
}

QStringList Subfolders(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
}

void Walk(const QString& folder, const QStringList& masks, QDir::Filters fileFilter, bool includeSubfolders,
          QSet<QString>& visited, QList<SFolderVisit>& visits)
{
    if (!FirstVisit(folder, visited))
        return;
    SFolderVisit visit;
    visit.Folder = folder;
    const QDir dir(folder);
    const QStringList names = masks.isEmpty() ? dir.entryList(fileFilter, QDir::NoSort)
                                              : dir.entryList(masks, fileFilter, QDir::NoSort);
    visit.Files.reserve(names.size());
    for (const QString& name : names)
        visit.Files.append(Join(folder, name));
    visits.append(visit);
    if (!includeSubfolders)
        return;
    for (const QString& name : Subfolders(folder))
        Walk(Join(folder, name), masks, fileFilter, true, visited, visits);
}

}

QString Join(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QList<SFolderVisit> WalkFolder(const QString& path, bool includeSubfolders)
{
    QList<SFolderVisit> visits;
    if (path.isNull())
        return visits;
    QString folder = ToSlashes(path);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QSet<QString> visited;
    // The named folder keeps its spelling (with its closing "/"); subfolders are joined to it.
    Walk(folder.size() > 1 ? folder.chopped(1) : folder, {}, QDir::Files, includeSubfolders, visited, visits);
    return visits;
}

QList<SFolderVisit> WalkSearch(const QString& path, const QString& mask, bool includeSubfolders)
{
    QList<SFolderVisit> visits;
    const QString folder = CleanFolderPath(path);
    if (folder.isEmpty())
        return visits;
    QSet<QString> visited;
    // An empty mask would list every file; the search dialog always gives one, "*" at least.
    const QStringList masks{mask.isEmpty() ? QStringLiteral("*") : mask};
    Walk(folder, masks, QDir::Files | QDir::NoSymLinks, includeSubfolders, visited, visits);
    return visits;
}

QString CleanFolderPath(const QString& path)
{
    const QString slashes = ToSlashes(path);
    if (slashes.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(slashes).absoluteFilePath());
}

QStringList LocalPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void SortPaths(QStringList& paths)
{
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

}

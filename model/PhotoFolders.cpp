#include "model/PhotoFolders.h"

#include "platform/FileSystems.h"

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

struct SWalk
{
    QStringList Masks;
    QDir::Filters FileFilter;
    bool IncludeSubfolders = false;
    const SWalkControl* Control = nullptr;
    QSet<QString> Visited;
    QList<SFolderVisit> Visits;
    int Files = 0;
};

bool Cancelled(const SWalk& walk)
{
    return walk.Control->Cancel && walk.Control->Cancel->load(std::memory_order_relaxed);
}

void Walk(const QString& folder, SWalk& walk)
{
    if (Cancelled(walk) || !FirstEntry(folder, walk.Visited))
        return;
    SFolderVisit visit;
    visit.Folder = folder;
    const QDir dir(folder);
    const QStringList names = walk.Masks.isEmpty() ? dir.entryList(walk.FileFilter, QDir::NoSort)
                                                   : dir.entryList(walk.Masks, walk.FileFilter, QDir::NoSort);
    visit.Files.reserve(names.size());
    for (const QString& name : names)
        visit.Files.append(Join(folder, name));
    walk.Files += int(visit.Files.size());
    walk.Visits.append(visit);
    if (walk.Control->Progress)
        walk.Control->Progress(int(walk.Visits.size()), walk.Files);
    if (!walk.IncludeSubfolders)
        return;
    for (const QString& name : Subfolders(folder))
        Walk(Join(folder, name), walk);
}

}

bool FirstEntry(const QString& folder, QSet<QString>& visited)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return false;
    visited.insert(canonical);
    return !Platform::IsSpecialFileSystem(canonical);
}

QStringList Subfolders(const QString& folder, bool sorted)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                  sorted ? QDir::SortFlags(QDir::Name | QDir::IgnoreCase) : QDir::SortFlags(QDir::NoSort));
}

QString Join(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QList<SFolderVisit> WalkFolder(const QString& path, bool includeSubfolders, const SWalkControl& control)
{
    if (path.isNull())
        return {};
    QString folder = ToSlashes(path);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    SWalk walk;
    walk.FileFilter = QDir::Files;
    walk.IncludeSubfolders = includeSubfolders;
    walk.Control = &control;
    // The named folder keeps its spelling (with its closing "/"); subfolders are joined to it.
    Walk(folder.size() > 1 ? folder.chopped(1) : folder, walk);
    return walk.Visits;
}

QList<SFolderVisit> WalkSearch(const QString& path, const QString& mask, bool includeSubfolders,
                               const SWalkControl& control)
{
    const QString folder = CleanFolderPath(path);
    if (folder.isEmpty())
        return {};
    SWalk walk;
    // An empty mask would list every file; the search dialog always gives one, "*" at least.
    walk.Masks = QStringList{mask.isEmpty() ? QStringLiteral("*") : mask};
    walk.FileFilter = QDir::Files | QDir::NoSymLinks;
    walk.IncludeSubfolders = includeSubfolders;
    walk.Control = &control;
    Walk(folder, walk);
    return walk.Visits;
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

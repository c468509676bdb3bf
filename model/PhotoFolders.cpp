#include "model/PhotoFolders.h"

#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/FolderTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace PhotoFolders {

namespace {

// The platform's separators become "/" (on Linux "\\" is a legal character of a name and stays).
QString ToSlashes(const QString& path)
{
    return QDir::fromNativeSeparators(path);
}

struct SWalk
{
    std::optional<QRegularExpression> Mask;
    bool LinksToFiles = false;
    bool Subfolders = false;
    const SWalkControl* Control = nullptr;
    QList<SFolderVisit> Visits;
    int Files = 0;
};

bool Cancelled(const SWalkControl& control)
{
    return control.Cancel && control.Cancel->load(std::memory_order_relaxed);
}

void Take(const Platform::SFolderListing& listing, const QString& folder, SWalk& walk)
{
    SFolderVisit visit;
    visit.Folder = folder;
    const QString shownFolder = Platform::ReadableName(listing.Path) + QLatin1Char('/');
    for (const Platform::SFolderEntry& entry : listing.Entries) {
        const bool isFile = entry.Kind == Platform::EEntryKind::File
                            || (walk.LinksToFiles && entry.Kind == Platform::EEntryKind::LinkToFile);
        if (entry.Name.startsWith('.') || !isFile)
            continue;
        const bool readable = Platform::IsReadableName(entry.Name);
        const QString name = readable ? QFile::decodeName(entry.Name) : QString::fromUtf8(entry.Name);
        if (walk.Mask && !walk.Mask->match(name).hasMatch())
            continue;
        if (readable)
            visit.Files.append(Join(folder, name));
        else
            visit.Unreadable.append(shownFolder + Platform::ReadableName(entry.Name));
    }
    for (const Platform::SFolderEntry& entry : listing.Entries) {
        if (walk.Subfolders && entry.Kind == Platform::EEntryKind::Folder && !Platform::IsReadableName(entry.Name))
            visit.Unreadable.append(shownFolder + Platform::ReadableName(entry.Name) + QLatin1Char('/'));
    }
    walk.Files += int(visit.Files.size());
    walk.Visits.append(visit);
    if (walk.Control->Progress)
        walk.Control->Progress(int(walk.Visits.size()), walk.Files);
}

void Walk(const QString& root, SWalk& walk)
{
    Platform::STreeWalk tree;
    tree.Subfolders = walk.Subfolders;
    tree.Cancelled = [&walk] { return Cancelled(*walk.Control); };
    tree.Visit = [&](const Platform::SFolderListing& listing) {
        // The named folder keeps its spelling; the names below it are readable, so each
        // folder's path is the root's joined with them.
        Take(listing, listing.Depth == 0 ? root : QFile::decodeName(listing.Path), walk);
    };
    QByteArray cutBelow;
    const Platform::ETreeWalkEnd end = Platform::WalkFolderTree(QFile::encodeName(root), tree, &cutBelow);
    if (end != Platform::ETreeWalkEnd::TooDeep && end != Platform::ETreeWalkEnd::Moved)
        return;
    SWalkCut cut;
    cut.Reason = end == Platform::ETreeWalkEnd::TooDeep ? SWalkCut::EReason::TooDeep : SWalkCut::EReason::Moved;
    cut.Root = root;
    // The named folder keeps its spelling; the names below it are readable.
    QByteArray below = cutBelow.mid(QFile::encodeName(root).size());
    if (below.startsWith('/'))
        below.remove(0, 1);
    cut.Folder = below.isEmpty() ? root : Join(root, QFile::decodeName(below));
    if (cut.Reason == SWalkCut::EReason::TooDeep)
        LogDebug(QStringLiteral("PhotoFolders::Walk"),
                 QStringLiteral("! folders more than %1 deep below %2 were left out, first below %3")
                     .arg(tree.MaxDepth).arg(root, cut.Folder));
    else
        LogDebug(QStringLiteral("PhotoFolders::Walk"),
                 QStringLiteral("! a folder below %1 was moved during the walk, which stopped below %2").arg(root, cut.Folder));
    if (walk.Control->CutShort)
        walk.Control->CutShort(cut);
}

QString Shortened(const QString& path, int maxChars)
{
    return maxChars < 0 || path.size() <= maxChars ? path : ElideText(path, maxChars, false);
}

}

QString CutShortText(const SWalkCut& cut, int maxPathChars)
{
    const QString root = Shortened(cut.Root, maxPathChars);
    const QString folder = Shortened(cut.Folder, maxPathChars);
    if (cut.Reason == SWalkCut::EReason::TooDeep)
        return QCoreApplication::translate("PhotoFolders", "The search of %1 was cut short: the folders below %2, "
                                                           "more than %3 deep, were left out.")
            .arg(root, folder, QString::number(Platform::STreeWalk().MaxDepth));
    return QCoreApplication::translate("PhotoFolders", "The search of %1 was cut short below %2: a folder was moved "
                                                       "while it was searched, and the folders not yet searched "
                                                       "were left out.")
        .arg(root, folder);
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
    walk.LinksToFiles = true;
    walk.Subfolders = includeSubfolders;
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
    walk.Mask = QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask.isEmpty() ? QStringLiteral("*") : mask),
                                   QRegularExpression::CaseInsensitiveOption);
    walk.Subfolders = includeSubfolders;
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

#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Which files the Step 1 add commands offer to the photo list, and in which order. Widget-free:
// the page hands every path to CListImages::AddImage, which refuses unknown formats and skips
// photos already listed.
namespace PhotoFolders {

// One folder of a walk and the paths of its files, in the order the file system gives them.
struct SFolderVisit
{
    QString Folder;
    QStringList Files;
};

// Add Folder: the folder's files (links to files included, hidden files not), then, when
// includeSubfolders, each subfolder the same way, depth first. The platform's separators become "/". A folder is
// entered once per walk, by its canonical path, so a link back to an ancestor never loops and
// a folder reached through two links is listed once. A null or unreadable folder gives no
// files (an unreadable one still counts as visited).
QList<SFolderVisit> WalkFolder(const QString& path, bool includeSubfolders);

// Search & Add: the files of the folder whose names match the wildcard mask (case-insensitive;
// links to files left out), then, when includeSubfolders, every subfolder the same way. The
// typed folder is cleaned and made absolute first, so the paths match those of Add Folder.
QList<SFolderVisit> WalkSearch(const QString& path, const QString& mask, bool includeSubfolders);

// A folder typed by the user: the platform's separators become "/", relative paths are taken from the current folder,
// "." and ".." and doubled "/" go. Empty stays empty.
QString CleanFolderPath(const QString& path);

// Local files of dropped or pasted URLs, in the order given; web addresses and empty entries
// are no photos of this computer and are left out.
QStringList LocalPaths(const QList<QUrl>& urls);

// Ascending by code unit, case-sensitive (upper case before lower case).
void SortPaths(QStringList& paths);

// path + "/" + name without doubling the "/" (the root folder).
QString Join(const QString& folder, const QString& name);

}

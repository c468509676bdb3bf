#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>

// Which files the Step 1 add commands offer to the photo list, and in which order. Widget-free:
// the page hands every path to CListImages::AddImage, which refuses unknown formats and skips
// photos already listed.
namespace PhotoFolders {

// One folder of a walk and the paths of its files, in the order the walk gives them.
struct SFolderVisit
{
    QString Folder;
    QStringList Files;
    // Entries that would have been taken but whose names are not valid UTF-8, so that no path
    // made from them leads back to them: shown escaped, folders with a closing "/".
    QStringList Unreadable;
};

// A walk that left folders out: too deep below Folder, or stopped below Folder because a
// folder was moved, removed or replaced while it was walked (one Folder listed may be gone
// when the walk comes to open it). Root is the folder named to the walk.
struct SWalkCut
{
    enum class EReason { TooDeep, Moved };
    EReason Reason = EReason::TooDeep;
    QString Root;
    QString Folder;
};

// The sentence that tells the user of cut, translated; a path longer than maxPathChars is
// shortened at its start (-1: never).
QString CutShortText(const SWalkCut& cut, int maxPathChars = -1);

// How a walk running on another thread is watched: Cancel, once set, ends it before its next
// folder (what was found so far is returned); Progress hears after each folder how many
// folders were visited and files found; CutShort hears, at the end of a walk that left folders
// out, where (the walk's trace line says it too).
struct SWalkControl
{
    const std::atomic<bool>* Cancel = nullptr;
    std::function<void(int folders, int files)> Progress;
    std::function<void(const SWalkCut& cut)> CutShort;
};

// The rules of every folder walk (Platform::WalkFolderTree): the walk stays inside the named
// folder's tree. Subfolders that are links are not entered (a link in the Pictures folder to a
// network share or to /usr adds nothing); the named folder itself may be a link. A folder is
// entered once per walk (by device and inode), never when it is hidden or lies on one of the
// kernel's own file systems (/proc, /sys, ...), and not deeper than 256 folders below the
// named one (the trace log and CutShort say when a walk was cut short). Entries come by name ignoring case,
// a folder's files before its subfolders.

// Add Folder: the folder's files (links to files included, hidden files not), then, when
// includeSubfolders, each subfolder the same way, depth first, by the rules above. The
// platform's separators become "/". A null or unreadable folder gives no files (an unreadable
// one still counts as visited).
QList<SFolderVisit> WalkFolder(const QString& path, bool includeSubfolders, const SWalkControl& control = {});

// Search & Add: the files of the folder whose names match the wildcard mask (case-insensitive;
// links to files left out), then, when includeSubfolders, every subfolder the same way. The
// typed folder is cleaned and made absolute first, so the paths match those of Add Folder.
QList<SFolderVisit> WalkSearch(const QString& path, const QString& mask, bool includeSubfolders,
                               const SWalkControl& control = {});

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

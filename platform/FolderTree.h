#pragma once
#include <QByteArray>
#include <QList>

#include <functional>

// A depth-first walk of a folder tree that works relative to the open folder, so that its cost
// does not grow with the depth and paths longer than the system takes (PATH_MAX) are no
// obstacle. One folder is open at a time. Each folder is entered once, known by device and inode
// (a loop of links or a bind mount of a folder inside the tree is walked once); links to folders
// are never entered, nor hidden folders, folders whose names are not valid UTF-8, or folders on
// the kernel's own file systems (/proc, /sys, ...). The named folder itself may be a link.
namespace Platform {

enum class EEntryKind { File, LinkToFile, Folder, Other };

struct SFolderEntry
{
    QByteArray Name;
    EEntryKind Kind = EEntryKind::Other;
};

// The folder's entries ("." and ".." left out) by name ignoring case, then by bytes.
struct SFolderListing
{
    QByteArray Path;   // the named folder's spelling, then "/" and the names walked
    int Depth = 0;     // 0 for the named folder
    QList<SFolderEntry> Entries;
};

enum class ETreeWalkEnd {
    Finished,
    Cancelled,
    TooDeep,   // folders deeper than the bound were left out; the rest was walked
    Moved,     // a folder was moved, removed or replaced while the walk was in it or before it
               // could enter it; the walk stopped there
};

struct STreeWalk
{
    bool Subfolders = false;
    // Deeper than any photo library; the walk's memory grows with it.
    int MaxDepth = 256;
    std::function<bool()> Cancelled;                        // asked before each folder
    std::function<void(const SFolderListing&)> Visit;        // each folder entered, in walk order
};

// Walks the tree of folder. The named folder that cannot be opened (missing, not a folder) is
// not visited: Finished with no visit. A walk cut short says below which folder in *cutBelow
// (its path as in SFolderListing): TooDeep, the first folder at the bound whose subfolders were
// left out; Moved, the folder the walk could not go back to, or the one that listed a
// subfolder the walk then could not open, whose folders not yet walked (and those of the
// folders above it) were left out.
ETreeWalkEnd WalkFolderTree(const QByteArray& folder, const STreeWalk& walk, QByteArray* cutBelow = nullptr);

// For tests: called on the walk's thread with the path (as in SFolderListing) of each listed
// subfolder just before the walk opens it, so that a test can move it between the listing and
// the opening. Null, the cost of one load a folder, unless a test sets it.
using FBeforeOpening = void (*)(const QByteArray& path);
void SetBeforeOpeningHook(FBeforeOpening hook);

// True for a name that the program can hold as text and turn back into the same bytes.
bool IsReadableName(const QByteArray& name);

}

#include "platform/FolderTree.h"

#include "platform/FileSystems.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

std::atomic<FBeforeOpening> beforeOpening {nullptr};

using SFolderId = QPair<quint64, quint64>;   // device, inode

SFolderId IdOf(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

EEntryKind KindOf(int folderFd, const dirent& entry)
{
    unsigned char type = entry.d_type;
    struct stat st {};
    if (type == DT_UNKNOWN) {
        if (::fstatat(folderFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return EEntryKind::Other;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_UNKNOWN;
    }
    if (type == DT_DIR)
        return EEntryKind::Folder;
    if (type == DT_REG)
        return EEntryKind::File;
    if (type == DT_LNK && ::fstatat(folderFd, entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
        return EEntryKind::LinkToFile;
    return EEntryKind::Other;
}

// The entries of the open folder, sorted; the folder's own descriptor stays open.
QList<SFolderEntry> ReadEntries(int folderFd)
{
    QList<SFolderEntry> entries;
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return entries;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.append({name, KindOf(folderFd, *entry)});
    }
    ::closedir(dir);
    QList<QPair<QString, qsizetype>> keys;
    keys.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        keys.append({QFile::decodeName(entries.at(i).Name).toLower(), i});
    std::sort(keys.begin(), keys.end(), [&entries](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return entries.at(a.second).Name < entries.at(b.second).Name;
    });
    QList<SFolderEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : std::as_const(keys))
        sorted.append(entries.at(key.second));
    return sorted;
}

bool IsEntered(const SFolderEntry& entry)
{
    return entry.Kind == EEntryKind::Folder && !entry.Name.startsWith('.') && IsReadableName(entry.Name);
}

// A folder that cannot be listed still counts as visited: opened for its identity only.
int OpenFolder(int parentFd, const char* name, int flags)
{
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::openat(parentFd, name, O_PATH | O_DIRECTORY | O_CLOEXEC | flags);
}

// One folder on the way down: who it is, the subfolders still to enter, and its descriptor
// while it is among the last few folders entered (-1 above them).
struct SFrame
{
    SFolderId Id;
    QList<QByteArray> Pending;
    qsizetype PathLength = 0;
    int Fd = -1;
};

// Descriptors kept open on the way down; above them the walk goes back up through "..".
constexpr qsizetype OpenFolders = 16;

class CTreeWalker
{
public:
    CTreeWalker(const QByteArray& folder, const STreeWalk& walk) : m_walk(walk), m_path(folder) {}
    ~CTreeWalker()
    {
        for (const SFrame& frame : std::as_const(m_frames)) {
            if (frame.Fd >= 0)
                ::close(frame.Fd);
        }
    }
    CTreeWalker(const CTreeWalker&) = delete;
    CTreeWalker& operator=(const CTreeWalker&) = delete;

    ETreeWalkEnd Run()
    {
        // The named folder may be a link; nothing below it is entered through one.
        const int fd = OpenFolder(AT_FDCWD, m_path.constData(), 0);
        if (fd < 0 || !Enter(fd))
            return m_end;
        while (!m_frames.isEmpty()) {
            SFrame& frame = m_frames.last();
            if (frame.Pending.isEmpty()) {
                if (!Leave())
                    return m_end;
                continue;
            }
            const QByteArray name = frame.Pending.takeFirst();
            if (m_frames.size() > m_walk.MaxDepth) {
                if (m_end != ETreeWalkEnd::TooDeep)
                    m_cutBelow = m_path;
                m_end = ETreeWalkEnd::TooDeep;
                continue;
            }
            const qsizetype parentLength = m_path.size();
            if (!m_path.endsWith('/'))
                m_path += '/';
            m_path += name;
            if (const FBeforeOpening hook = beforeOpening.load(std::memory_order_relaxed))
                hook(m_path);
            const int child = OpenFolder(frame.Fd, name.constData(), O_NOFOLLOW);
            if (child < 0) {
                // Listed a moment ago, gone now (renamed, removed, replaced): the folders of the
                // tree not yet walked may have gone with it, and skipping it would leave them
                // out without a word.
                m_path.truncate(parentLength);
                m_end = ETreeWalkEnd::Moved;
                m_cutBelow = m_path;
                return m_end;
            }
            if (!Enter(child)) {
                m_path.truncate(parentLength);
                if (m_end == ETreeWalkEnd::Cancelled)
                    return m_end;
            }
        }
        return m_end;
    }

    const QByteArray& CutBelow() const { return m_cutBelow; }

private:
    // Takes fd; true when the folder was entered (it is then the last frame).
    bool Enter(int fd)
    {
        struct stat st {};
        if (m_walk.Cancelled && m_walk.Cancelled()) {
            m_end = ETreeWalkEnd::Cancelled;
            ::close(fd);
            return false;
        }
        if (::fstat(fd, &st) != 0 || m_seen.contains(IdOf(st))) {
            ::close(fd);
            return false;
        }
        m_seen.insert(IdOf(st));
        if (IsSpecialFileSystem(fd)) {
            ::close(fd);
            return false;
        }
        SFolderListing listing;
        listing.Path = m_path;
        listing.Depth = int(m_frames.size());
        listing.Entries = ReadEntries(fd);
        SFrame frame;
        frame.Id = IdOf(st);
        frame.PathLength = m_path.size();
        frame.Fd = fd;
        if (m_walk.Subfolders) {
            for (const SFolderEntry& entry : std::as_const(listing.Entries)) {
                if (IsEntered(entry))
                    frame.Pending.append(entry.Name);
            }
        }
        m_frames.append(frame);
        const qsizetype closing = m_frames.size() - 1 - OpenFolders;
        if (closing >= 0 && m_frames[closing].Fd >= 0) {
            ::close(m_frames[closing].Fd);
            m_frames[closing].Fd = -1;
        }
        if (m_walk.Visit)
            m_walk.Visit(listing);
        return true;
    }

    // Back to the parent of the last folder; reopened through ".." when its descriptor was
    // closed, and then checked to be the folder the walk came from.
    bool Leave()
    {
        SFrame done = m_frames.takeLast();
        if (!m_frames.isEmpty() && m_frames.last().Fd < 0) {
            SFrame& parent = m_frames.last();
            parent.Fd = OpenFolder(done.Fd, "..", 0);
            struct stat st {};
            if (parent.Fd < 0 || ::fstat(parent.Fd, &st) != 0 || IdOf(st) != parent.Id) {
                m_end = ETreeWalkEnd::Moved;
                m_cutBelow = m_path.left(parent.PathLength);
            }
        }
        ::close(done.Fd);
        if (m_end == ETreeWalkEnd::Moved)
            return false;
        if (!m_frames.isEmpty())
            m_path.truncate(m_frames.last().PathLength);
        return true;
    }

    const STreeWalk& m_walk;
    QByteArray m_path;
    QList<SFrame> m_frames;
    QSet<SFolderId> m_seen;
    ETreeWalkEnd m_end = ETreeWalkEnd::Finished;
    QByteArray m_cutBelow;
};

}

bool IsReadableName(const QByteArray& name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

void SetBeforeOpeningHook(FBeforeOpening hook)
{
    beforeOpening.store(hook, std::memory_order_relaxed);
}

ETreeWalkEnd WalkFolderTree(const QByteArray& folder, const STreeWalk& walk, QByteArray* cutBelow)
{
    CTreeWalker walker(folder, walk);
    const ETreeWalkEnd end = walker.Run();
    if (cutBelow)
        *cutBelow = walker.CutBelow();
    return end;
}

}

// The start-up sweep of the temporary files of killed runs (see WriteJournal.h).
#include "platform/WriteJournal.h"

#include "platform/TempFolder.h"
#include "platform/WriteJournalFormat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr qsizetype MaxJournalBytes = 64 << 20;

class CFd
{
public:
    explicit CFd(int fd = -1) : m_fd(fd) {}
    ~CFd() { Reset(-1); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }
    void Reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

struct SJournalFile
{
    QByteArray Bytes;
    struct timespec Changed {};
};

// The journal's bytes and time of last change; false for anything but a regular file of this
// user (not through a link).
bool ReadJournal(int baseFd, const QByteArray& name, SJournalFile& journal)
{
    const CFd fd(::openat(baseFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    journal.Changed = st.st_mtim;
    char block[8192];
    ssize_t got = 0;
    while (journal.Bytes.size() < MaxJournalBytes && (got = ::read(fd.Get(), block, sizeof block)) > 0)
        journal.Bytes.append(block, got);
    return true;
}

// Opens the folders of a journal one segment at a time, never through a link: a segment that
// is a link, or not a folder, fails, and so does everything below it. The folders on the way
// to the last one stay open, so that folders asked for in sorted order (see SortedFolders)
// have each segment opened once. Paths are absolute and have no "." or ".." segments (see
// ParseJournal).
class CFolderChain
{
public:
    CFolderChain() : m_root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~CFolderChain()
    {
        Truncate(0);
        if (m_root >= 0)
            ::close(m_root);
    }
    CFolderChain(const CFolderChain&) = delete;
    CFolderChain& operator=(const CFolderChain&) = delete;

    // The open folder, or -1; it stays open until the next call.
    int Open(const QList<QByteArray>& segments)
    {
        qsizetype same = 0;
        while (same < m_segments.size() && same < segments.size() && m_segments.at(same) == segments.at(same))
            ++same;
        Truncate(same);
        while (m_segments.size() < segments.size()) {
            const int parent = m_fds.empty() ? m_root : m_fds.back();
            const QByteArray& segment = segments.at(m_segments.size());
            int fd = -1;
            if (parent >= 0) {
                // With O_PATH and O_NOFOLLOW a link opens as itself, and fails the folder test.
                fd = ::openat(parent, segment.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
                struct stat st {};
                if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))) {
                    ::close(fd);
                    fd = -1;
                }
            }
            m_segments.append(segment);
            m_fds.push_back(fd);
        }
        return m_fds.empty() ? m_root : m_fds.back();
    }

private:
    void Truncate(qsizetype size)
    {
        while (m_segments.size() > size) {
            if (m_fds.back() >= 0)
                ::close(m_fds.back());
            m_fds.pop_back();
            m_segments.removeLast();
        }
    }

    int m_root;
    QList<QByteArray> m_segments;
    std::vector<int> m_fds;
};

// The entries of a journal by folder, the folders sorted by their segments: a folder comes
// right before the folders below it.
std::map<QList<QByteArray>, QList<const WriteJournalFormat::SEntry*>> SortedFolders(
    const QList<WriteJournalFormat::SEntry>& entries)
{
    std::map<QList<QByteArray>, QList<const WriteJournalFormat::SEntry*>> folders;
    QByteArray lastFolder;
    QList<const WriteJournalFormat::SEntry*>* last = nullptr;
    for (const WriteJournalFormat::SEntry& entry : entries) {
        // Entries of one folder mostly follow each other: its path is split once for them.
        if (!last || entry.Folder != lastFolder) {
            QList<QByteArray> segments = entry.Folder.split('/');
            segments.removeAll(QByteArray());
            last = &folders[segments];
            lastFolder = entry.Folder;
        }
        last->append(&entry);
    }
    return folders;
}

bool NotAfter(const struct timespec& a, const struct timespec& b)
{
    // A journal on a file system that keeps whole seconds is compared by the second.
    if (b.tv_nsec == 0)
        return a.tv_sec <= b.tv_sec;
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// Removes the entry's file from its open folder (st: the folder's own).
bool RemoveEntry(int folderFd, const struct stat& folder, const WriteJournalFormat::SEntry& entry,
                 const struct timespec& journalChanged)
{
    struct stat st {};
    if (quint64(folder.st_dev) != entry.Device || quint64(folder.st_ino) != entry.Inode)
        return false;
    if (::fstatat(folderFd, entry.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
        || st.st_uid != ::geteuid() || !NotAfter(st.st_mtim, journalChanged))
        return false;
    return ::unlinkat(folderFd, entry.Name.constData(), 0) == 0;
}

void SweepJournal(int baseFd, const QByteArray& name, qint64 pid, QStringList& removed)
{
    SJournalFile journal;
    if (!ReadJournal(baseFd, name, journal))
        return;
    QList<WriteJournalFormat::SEntry> entries;
    WriteJournalFormat::ParseJournal(journal.Bytes, pid, entries);
    CFolderChain chain;
    for (const auto& [segments, folderEntries] : SortedFolders(entries)) {
        const int folderFd = chain.Open(segments);
        struct stat folder {};
        if (folderFd < 0 || ::fstat(folderFd, &folder) != 0)
            continue;
        for (const WriteJournalFormat::SEntry* entry : folderEntries) {
            if (RemoveEntry(folderFd, folder, *entry, journal.Changed))
                removed.append(QFile::decodeName(entry->Folder + '/' + entry->Name));
        }
    }
    ::unlinkat(baseFd, name.constData(), 0);
}

}

QStringList RemoveDeadRunLeftovers()
{
    QStringList removed;
    const QString base = PrivateTempFolder();
    if (base.isEmpty())
        return removed;
    const CFd baseFd(::open(QFile::encodeName(base).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (baseFd.Get() < 0)
        return removed;
    const QString own = OwnWriteJournal();
    static const QRegularExpression pattern(QStringLiteral("^Writing-(\\d+)-[0-9a-f]+$"));
    const QStringList names = QDir(base).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || QDir(base).absoluteFilePath(name) == own)
            continue;
        const qint64 pid = WriteJournalFormat::ParsePid(match.captured(1).toLatin1());
        if (pid < 0)
            continue;   // no name this program gives its journals
        // A journal of this process's pid that is not its own was left by an ended process
        // that had the same pid; this process has written nothing when it sweeps at start.
        if (pid == qint64(::getpid()) ? !own.isEmpty() : ProcessRuns(pid))
            continue;
        SweepJournal(baseFd.Get(), QFile::encodeName(name), pid, removed);
    }
    return removed;
}

}

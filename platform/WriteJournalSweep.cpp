// The start-up sweep of the temporary files of killed runs (see WriteJournal.h).
#include "platform/WriteJournal.h"

#include "platform/TempFolder.h"
#include "platform/WriteJournalFormat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <utility>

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

// Opens folder one segment at a time, never through a link: a segment that is a link, or not a
// folder, gives -1. The path is absolute and has no "." or ".." segments (see ParseJournal).
int OpenFolderWithoutLinks(const QByteArray& folder)
{
    CFd fd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QByteArray& part : folder.split('/')) {
        if (part.isEmpty() || fd.Get() < 0)
            continue;
        // With O_PATH and O_NOFOLLOW a link opens as itself, and fails the folder test below.
        fd.Reset(::openat(fd.Get(), part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (fd.Get() >= 0 && (::fstat(fd.Get(), &st) != 0 || !S_ISDIR(st.st_mode)))
            fd.Reset(-1);
    }
    return fd.Release();
}

bool NotAfter(const struct timespec& a, const struct timespec& b)
{
    // A journal on a file system that keeps whole seconds is compared by the second.
    if (b.tv_nsec == 0)
        return a.tv_sec <= b.tv_sec;
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

bool RemoveEntry(const WriteJournalFormat::SEntry& entry, const struct timespec& journalChanged)
{
    const CFd folder(OpenFolderWithoutLinks(entry.Folder));
    struct stat st {};
    if (folder.Get() < 0 || ::fstat(folder.Get(), &st) != 0 || quint64(st.st_dev) != entry.Device
        || quint64(st.st_ino) != entry.Inode)
        return false;
    if (::fstatat(folder.Get(), entry.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
        || st.st_uid != ::geteuid() || !NotAfter(st.st_mtim, journalChanged))
        return false;
    return ::unlinkat(folder.Get(), entry.Name.constData(), 0) == 0;
}

void SweepJournal(int baseFd, const QByteArray& name, qint64 pid, QStringList& removed)
{
    SJournalFile journal;
    if (!ReadJournal(baseFd, name, journal))
        return;
    QList<WriteJournalFormat::SEntry> entries;
    WriteJournalFormat::ParseJournal(journal.Bytes, pid, entries);
    for (const WriteJournalFormat::SEntry& entry : std::as_const(entries)) {
        if (RemoveEntry(entry, journal.Changed))
            removed.append(QFile::decodeName(entry.Folder + '/' + entry.Name));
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

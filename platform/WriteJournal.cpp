#include "platform/WriteJournal.h"

#include "platform/TempFolder.h"
#include "platform/WriteJournalFormat.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int MaxNameBytes = 200;   // room for the hidden prefix and the suffix in 255 bytes

struct SJournal
{
    QMutex Lock;
    int Fd = -1;
    QString Path;
    QString Folder;
    // The lines of the files that may still stand under their temporary names, by token (in
    // the order they were noted), and how many lines of the file name finished ones.
    std::map<quint64, QByteArray> Open;
    quint64 LastToken = 0;
    qsizetype Finished = 0;
};

SJournal& Journal()
{
    static SJournal journal;
    return journal;
}

QByteArray Hex(quint64 value)
{
    return QByteArray::number(value, 16);
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        left -= done;
    }
    return true;
}

// The path of the open folder as the kernel resolved it: absolute, without links.
QByteArray FolderPathOf(int fd)
{
    char buffer[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t size = ::readlink(link.constData(), buffer, sizeof buffer);
    if (size <= 0 || size_t(size) >= sizeof buffer || buffer[0] != '/')
        return QByteArray();
    return QByteArray(buffer, size);
}

// A new journal file in the journal's folder, under a name the sweep takes as this process's
// journal too: a kill before it replaces the old one leaves two journals that each name only
// files that may be left over.
int CreateJournalFile(const QString& folder, QString& path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = folder + QStringLiteral("/Writing-") + QString::number(qint64(::getpid())) + QLatin1Char('-')
               + QString::fromLatin1(Hex(QRandomGenerator::global()->generate()));
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Replaces the journal by one that names only the open entries. Its time of last change is
// now, after every write so far to the files it names. On any failure the old journal, which
// names more, stays.
void Compact(SJournal& journal)
{
    QString path;
    const int fd = CreateJournalFile(journal.Folder, path);
    if (fd < 0)
        return;
    QByteArray bytes = WriteJournalFormat::Header();
    for (const auto& entry : journal.Open)
        bytes += entry.second;
    const QByteArray newName = QFile::encodeName(path);
    if (!WriteAll(fd, bytes) || ::rename(newName.constData(), QFile::encodeName(journal.Path).constData()) != 0) {
        ::close(fd);
        ::unlink(newName.constData());
        return;
    }
    ::close(journal.Fd);
    journal.Fd = fd;
    journal.Finished = 0;
}

}

QByteArray TemporaryNameBeside(const QByteArray& target)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1).left(MaxNameBytes);
    return folder + '.' + name + '.' + QByteArray::number(qint64(::getpid())) + '-'
           + Hex(QRandomGenerator::global()->generate());
}

bool StartWriteJournal()
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    if (journal.Fd >= 0)
        return true;
    journal.Folder = PrivateTempFolder();
    if (journal.Folder.isEmpty())
        return false;
    journal.Fd = CreateJournalFile(journal.Folder, journal.Path);
    journal.Open.clear();
    journal.Finished = 0;
    if (journal.Fd >= 0 && !WriteAll(journal.Fd, WriteJournalFormat::Header())) {
        ::close(journal.Fd);
        journal.Fd = -1;
        ::unlink(QFile::encodeName(journal.Path).constData());
    }
    if (journal.Fd < 0)
        journal.Path.clear();
    return journal.Fd >= 0;
}

quint64 NoteTemporaryFile(int folderFd, const QByteArray& name)
{
    struct stat st {};
    WriteJournalFormat::SEntry entry;
    entry.Folder = FolderPathOf(folderFd);
    if (entry.Folder.isEmpty() || ::fstat(folderFd, &st) != 0)
        return 0;   // not recorded: the file, if killed, stays behind
    entry.Device = quint64(st.st_dev);
    entry.Inode = quint64(st.st_ino);
    entry.Name = name;
    const QByteArray line = WriteJournalFormat::EntryLine(entry);
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    // Written straight to the file, so that it is there even if the process is killed next.
    if (journal.Fd < 0)
        return 0;
    const off_t end = ::lseek(journal.Fd, 0, SEEK_END);
    if (!WriteAll(journal.Fd, line)) {
        // A line cut short (a full disk) would run into the next one, and the sweep would read
        // no line of the journal at all: it goes again. Should that fail too, the sweep removes
        // nothing of this run, as before.
        const bool cutLineRemoved = end >= 0 && ::ftruncate(journal.Fd, end) == 0;
        Q_UNUSED(cutLineRemoved)
        return 0;
    }
    journal.Open.emplace(++journal.LastToken, line);
    return journal.LastToken;
}

void ForgetTemporaryFile(quint64 token)
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    if (journal.Fd < 0 || journal.Open.erase(token) == 0)
        return;
    // Rewritten whole once half its lines are finished: a few lines per file written.
    if (++journal.Finished >= qsizetype(journal.Open.size()))
        Compact(journal);
}

void NoteTemporaryWrite()
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    if (journal.Fd >= 0)
        ::futimens(journal.Fd, nullptr);
}

void EndWriteJournal()
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    if (journal.Fd < 0)
        return;
    ::close(journal.Fd);
    journal.Fd = -1;
    ::unlink(QFile::encodeName(journal.Path).constData());
    journal.Path.clear();
    journal.Open.clear();
    journal.Finished = 0;
}

QString OwnWriteJournal()
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    return journal.Path;
}

}

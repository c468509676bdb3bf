#include "platform/WriteJournal.h"

#include "platform/TempFolder.h"
#include "platform/WriteJournalFormat.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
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
    const QString base = PrivateTempFolder();
    if (base.isEmpty())
        return false;
    for (int attempt = 0; attempt < 16 && journal.Fd < 0; ++attempt) {
        journal.Path = base + QStringLiteral("/Writing-") + QString::number(qint64(::getpid())) + QLatin1Char('-')
                       + QString::fromLatin1(Hex(QRandomGenerator::global()->generate()));
        journal.Fd = ::open(QFile::encodeName(journal.Path).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (journal.Fd < 0 && errno != EEXIST)
            break;
    }
    if (journal.Fd >= 0 && !WriteAll(journal.Fd, WriteJournalFormat::Header())) {
        ::close(journal.Fd);
        journal.Fd = -1;
        ::unlink(QFile::encodeName(journal.Path).constData());
    }
    if (journal.Fd < 0)
        journal.Path.clear();
    return journal.Fd >= 0;
}

void NoteTemporaryFile(int folderFd, const QByteArray& name)
{
    struct stat st {};
    WriteJournalFormat::SEntry entry;
    entry.Folder = FolderPathOf(folderFd);
    if (entry.Folder.isEmpty() || ::fstat(folderFd, &st) != 0)
        return;   // not recorded: the file, if killed, stays behind
    entry.Device = quint64(st.st_dev);
    entry.Inode = quint64(st.st_ino);
    entry.Name = name;
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    // Written straight to the file, so that it is there even if the process is killed next.
    if (journal.Fd >= 0)
        WriteAll(journal.Fd, WriteJournalFormat::EntryLine(entry));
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
}

QString OwnWriteJournal()
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    return journal.Path;
}

}

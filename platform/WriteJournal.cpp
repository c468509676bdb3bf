#include "platform/WriteJournal.h"

#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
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
    QSet<QByteArray> Folders;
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

QByteArray ReadJournal(const QString& path)
{
    // Not through a link: the folder is private, but the sweep reads only what this user made.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    QByteArray all;
    char block[8192];
    ssize_t got = 0;
    while ((got = ::read(fd, block, sizeof block)) > 0 && all.size() < (16 << 20))
        all.append(block, got);
    ::close(fd);
    return all;
}

// Removes the files of process pid in folder: hidden regular files named ".<name>.<pid>-<hex>".
void RemoveLeftoversIn(const QByteArray& folder, qint64 pid, QStringList& removed)
{
    const QRegularExpression pattern(QStringLiteral("^\\..+\\.%1-[0-9a-f]+$").arg(pid));
    const QDir dir(QFile::decodeName(folder));
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray path = folder + '/' + QFile::encodeName(name);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (::unlink(path.constData()) == 0)
            removed.append(QFile::decodeName(path));
    }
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
    if (journal.Fd < 0)
        journal.Path.clear();
    journal.Folders.clear();
    return journal.Fd >= 0;
}

void NoteTemporaryFolder(const QByteArray& folder)
{
    SJournal& journal = Journal();
    QMutexLocker lock(&journal.Lock);
    if (journal.Fd < 0 || journal.Folders.contains(folder))
        return;
    // One line a folder; percent-encoded, so that a line break in a name stays inside its line.
    // Written straight to the file, so that it is there even if the process is killed next.
    if (WriteAll(journal.Fd, folder.toPercentEncoding("/") + '\n'))
        journal.Folders.insert(folder);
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
    journal.Folders.clear();
}

QStringList RemoveDeadRunLeftovers()
{
    QStringList removed;
    const QString base = PrivateTempFolder();
    if (base.isEmpty())
        return removed;
    QString own;
    {
        QMutexLocker lock(&Journal().Lock);
        own = Journal().Path;
    }
    static const QRegularExpression pattern(QStringLiteral("^Writing-(\\d+)-[0-9a-f]+$"));
    const QDir dir(base);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        const QString path = dir.absoluteFilePath(name);
        if (!match.hasMatch() || path == own)
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        // A journal of this process's pid that is not its own was left by an ended process
        // that had the same pid; this process has written nothing when it sweeps at start.
        if (pid != qint64(::getpid()) && ProcessRuns(pid))
            continue;
        if (pid == qint64(::getpid()) && !own.isEmpty())
            continue;
        for (const QByteArray& line : ReadJournal(path).split('\n')) {
            if (!line.isEmpty())
                RemoveLeftoversIn(QByteArray::fromPercentEncoding(line), pid, removed);
        }
        ::unlink(QFile::encodeName(path).constData());
    }
    return removed;
}

}

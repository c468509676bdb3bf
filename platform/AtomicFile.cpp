#include "platform/AtomicFile.h"

#include "platform/FileSettle.h"
#include "platform/TestHook.h"
#include "platform/WriteJournal.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int NameAttempts = 64;
constexpr qint64 CopyBlock = 1 << 20;

QString SystemError(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// The rename lives in the folder's entries: without this, a power cut may bring back the old
// name after a caller already removed the source on the strength of the new one.
void SyncFolderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : (slash == 0 ? QByteArray("/") : QByteArray("."));
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);   // best effort: some file systems refuse a folder sync (EINVAL)
    ::close(fd);
}

}

CAtomicFile::CAtomicFile(const QString& path) : m_path(path), m_target(QFile::encodeName(path)) {}

CAtomicFile::~CAtomicFile()
{
    Cancel();
}

bool CAtomicFile::Fail(const QString& what, int error)
{
    if (!m_failed) {
        m_failed = true;
        m_error = what + (error ? QStringLiteral(": ") + SystemError(error) : QString());
    }
    return false;
}

bool CAtomicFile::Open()
{
    Cancel();
    m_failed = false;
    m_error.clear();
    if (m_target.isEmpty() || m_target.endsWith('/'))
        return Fail(QStringLiteral("no file name in ") + m_path, 0);
    // The file is made in the folder opened here, so that the journal records exactly that
    // folder; O_PATH: a folder that may be written but not listed is still usable.
    const int slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? m_target.left(slash) : (slash == 0 ? QByteArray("/") : QByteArray("."));
    const int folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return Fail(QStringLiteral("cannot create a file beside ") + m_path, errno);
    int error = EEXIST;
    for (int attempt = 0; attempt < NameAttempts && m_fd < 0 && error == EEXIST; ++attempt) {
        m_temporary = TemporaryNameBeside(m_target);
        const QByteArray name = m_temporary.mid(slash + 1);
        // Recorded first, so that a run killed from here on has its leftover removed at the next start.
        const quint64 entry = NoteTemporaryFile(folderFd, name);
        m_fd = ::openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        error = m_fd < 0 ? errno : 0;
        // A name that was taken is someone else's file: the journal must not name it.
        if (m_fd < 0)
            ForgetTemporaryFile(entry);
        else
            m_journalEntry = entry;
    }
    ::close(folderFd);
    if (m_fd < 0) {
        m_temporary.clear();
        if (error != EEXIST)
            return Fail(QStringLiteral("cannot create a file beside ") + m_path, error);
        return Fail(QStringLiteral("no free temporary name beside ") + m_path, EEXIST);
    }
    NoteTemporaryWrite();
    // A file that is replaced keeps its permissions; a link is not looked through for them.
    struct stat st {};
    if (::lstat(m_target.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return SetPermissions(st.st_mode & 0777);
    return true;
}

bool CAtomicFile::Write(const char* data, qint64 size)
{
    if (m_failed)
        return false;
    if (m_fd < 0)
        return Fail(QStringLiteral("not open: ") + m_path, 0);
    while (size > 0) {
        const ssize_t done = ::write(m_fd, data, size_t(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return Fail(QStringLiteral("cannot write ") + m_path, errno);
        if (done == 0)
            return Fail(QStringLiteral("cannot write ") + m_path, ENOSPC);
        data += done;
        size -= done;
        NoteTemporaryWrite();
    }
    return true;
}

bool CAtomicFile::SetPermissions(unsigned mode)
{
    if (m_failed)
        return false;
    if (m_fd < 0 || ::fchmod(m_fd, mode_t(mode & 07777)) != 0)
        return Fail(QStringLiteral("cannot set the permissions of ") + m_path, m_fd < 0 ? 0 : errno);
    return true;
}

bool CAtomicFile::Park()
{
    if (m_failed || m_fd < 0)
        return m_failed ? false : Fail(QStringLiteral("not open: ") + m_path, 0);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return Fail(QStringLiteral("cannot write ") + m_path, errno);
    const int fd = std::exchange(m_fd, -1);
    // Network file systems report a failed write at the close.
    if (::close(fd) != 0 && errno != EINTR)
        return Fail(QStringLiteral("cannot write ") + m_path, errno);
    m_parked = true;
    m_parkedDevice = st.st_dev;
    m_parkedInode = st.st_ino;
    return true;
}

bool CAtomicFile::Unpark()
{
    // The hidden file again, by its name: it must still be the file written.
    m_parked = false;
    m_fd = ::open(m_temporary.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    const int error = errno;
    struct stat st {};
    const bool known = m_fd >= 0 && ::fstat(m_fd, &st) == 0;
    if (known && S_ISREG(st.st_mode) && st.st_dev == m_parkedDevice && st.st_ino == m_parkedInode)
        return true;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (known || error == ELOOP) {
        // Another file stands under the hidden name now: it is not ours to remove.
        Fail(QStringLiteral("cannot write ") + m_path + QStringLiteral(": its hidden file was replaced"), 0);
        ForgetTemporaryFile(std::exchange(m_journalEntry, 0));
        m_temporary.clear();
    } else {
        Fail(QStringLiteral("cannot write ") + m_path, error);
        RemoveTemporary();
    }
    return false;
}

bool CAtomicFile::Commit()
{
    if (m_parked && !m_failed && !Unpark())
        return false;
    if (m_fd < 0 || m_failed) {
        if (m_fd < 0)
            Fail(QStringLiteral("not open: ") + m_path, 0);
        Cancel();
        return false;
    }
    // Network and some disk file systems report a failed write only here.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        Fail(QStringLiteral("cannot write ") + m_path, errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        Fail(QStringLiteral("cannot write ") + m_path, errno);
    if (!m_failed && ::rename(m_temporary.constData(), m_target.constData()) != 0)
        Fail(QStringLiteral("cannot replace ") + m_path, errno);
    if (m_failed) {
        RemoveTemporary();
        return false;
    }
    m_temporary.clear();
    // Renamed into place: nothing is left over under the temporary name.
    ForgetTemporaryFile(std::exchange(m_journalEntry, 0));
    SyncFolderOf(m_target);
    return true;
}

void CAtomicFile::RemoveTemporary()
{
    if (m_temporary.isEmpty())
        return;
    // A file that could not be removed stays in the journal for the next start's sweep.
    if (::unlink(m_temporary.constData()) == 0 || errno == ENOENT)
        ForgetTemporaryFile(m_journalEntry);
    m_journalEntry = 0;
    m_temporary.clear();
}

void CAtomicFile::Cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_parked = false;
    RemoveTemporary();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    CAtomicFile file(path);
    const bool ok = file.Open() && file.Write(bytes) && file.Commit();
    if (!ok && error)
        *error = file.ErrorString();
    return ok;
}

namespace {

CTestHook<void(const QByteArray&, int)>& CopyHook()
{
    static CTestHook<void(const QByteArray&, int)> hook;
    return hook;
}

enum class ECopy { Whole, Changed, Failed };

// One copy of the source, once it has settled, through one descriptor into out's hidden file;
// *read is the source's state, unchanged from before the copy to after it.
ECopy CopyOnce(const QString& source, CAtomicFile& out, QString* error, SFileIdentity& read,
               ESourceRefusal* refusal)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return ECopy::Failed;
    };
    const QByteArray name = QFile::encodeName(source);
    // Not blocking on a pipe or device that stands where a photo was expected.
    const int in = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return fail(QStringLiteral("cannot read ") + source + QStringLiteral(": ") + SystemError(errno));
    // Closed however the copy ends: memory may run out in the middle, and the batch goes on.
    const auto closeIn = qScopeGuard([in] { ::close(in); });
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(source + QStringLiteral(" is not a regular file"));
    SFileIdentity before;
    if (!FileSettle::WaitUntilSettled(in, before)) {
        if (refusal)
            *refusal = ESourceRefusal::StillWritten;
        return fail(source + QStringLiteral(" is still being written"));
    }
    if (!out.Open())
        return fail(out.ErrorString());
    QByteArray block(CopyBlock, Qt::Uninitialized);
    int blocks = 0;
    while (true) {
        const ssize_t got = ::read(in, block.data(), size_t(block.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int readError = errno;
            out.Cancel();
            return fail(QStringLiteral("cannot read ") + source + QStringLiteral(": ") + SystemError(readError));
        }
        if (got == 0)
            break;
        if (!out.Write(block.constData(), got)) {
            const QString why = out.ErrorString();
            out.Cancel();   // a part on a full disk takes no room while the batch goes on
            return fail(why);
        }
        if (const auto hook = CopyHook().Get())
            hook(name, blocks);
        ++blocks;
    }
    const SFileIdentity after = FileIdentityOf(in);
    if (!before.Valid || after != before) {
        out.Cancel();
        return ECopy::Changed;
    }
    read = before;
    return ECopy::Whole;
}

}

bool CopyToHiddenFile(const QString& source, CAtomicFile& out, QString* error, SFileIdentity* copied,
                      ESourceRefusal* refusal)
{
    if (refusal)
        *refusal = ESourceRefusal::None;
    // A writer that saves over the source as it is copied has usually finished by the second copy.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SFileIdentity read;
        switch (CopyOnce(source, out, error, read, refusal)) {
        case ECopy::Whole:
            if (copied)
                *copied = read;
            return true;
        case ECopy::Failed:
            return false;
        case ECopy::Changed:
            break;
        }
    }
    if (refusal)
        *refusal = ESourceRefusal::Changed;
    if (error)
        *error = source + QStringLiteral(" changed while it was copied");
    return false;
}

bool CopyFileAtomically(const QString& source, const QString& target, QString* error, SFileIdentity* copied,
                        ESourceRefusal* refusal)
{
    CAtomicFile out(target);
    if (!CopyToHiddenFile(source, out, error, copied, refusal))
        return false;
    if (!out.Commit()) {
        if (error)
            *error = out.ErrorString();
        return false;
    }
    return true;
}

void SetCopyHookForTests(std::function<void(const QByteArray& source, int block)> hook)
{
    CopyHook().Set(std::move(hook));
}

}

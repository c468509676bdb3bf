#include "platform/FileTimes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

bool ReadFileStamp(const QString& path, SFileStamp* stamp)
{
    if (!stamp)
        return false;
    *stamp = SFileStamp();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    stamp->Permissions = st.st_mode & 0777;
    stamp->AccessSeconds = st.st_atim.tv_sec;
    stamp->AccessNanoseconds = st.st_atim.tv_nsec;
    stamp->ModifiedSeconds = st.st_mtim.tv_sec;
    stamp->ModifiedNanoseconds = st.st_mtim.tv_nsec;
    stamp->Valid = true;
    return true;
}

bool WriteFileStamp(const QString& path, const SFileStamp& stamp)
{
    if (!stamp.Valid)
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Nothing is set through a symbolic link: it could lead anywhere outside the output folder.
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    // Set-id and sticky bits are deliberately not carried over.
    const bool modeSet =
        ::fchmodat(AT_FDCWD, name.constData(), static_cast<mode_t>(stamp.Permissions & 0777), AT_SYMLINK_NOFOLLOW) == 0;
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(stamp.AccessSeconds);
    times[0].tv_nsec = static_cast<long>(stamp.AccessNanoseconds);
    times[1].tv_sec = static_cast<time_t>(stamp.ModifiedSeconds);
    times[1].tv_nsec = static_cast<long>(stamp.ModifiedNanoseconds);
    // The owner may set times on a read-only file, so the order above does no harm.
    const bool timesSet = ::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    return modeSet && timesSet;
}

bool CopyFileStamp(const QString& source, const QString& target)
{
    SFileStamp stamp;
    return ReadFileStamp(source, &stamp) && WriteFileStamp(target, stamp);
}

bool MakeWritable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // A link is left alone: its target may be anybody's file.
    if (::lstat(name.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    if (st.st_mode & S_IWUSR)
        return true;
    return ::fchmodat(AT_FDCWD, name.constData(), (st.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0;
}

}

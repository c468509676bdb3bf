#include "platform/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace Platform {

namespace {

// Read before the state, so that a change made in between shows as not older than the sight.
qint64 Now()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

SFileIdentity FromStat(const struct stat& st, qint64 seen)
{
    SFileIdentity identity;
    identity.SeenNanoseconds = seen;
    identity.Valid = true;
    identity.Device = quint64(st.st_dev);
    identity.Inode = quint64(st.st_ino);
    identity.Size = qint64(st.st_size);
    identity.ModifiedSeconds = qint64(st.st_mtim.tv_sec);
    identity.ModifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    identity.ChangedSeconds = qint64(st.st_ctim.tv_sec);
    identity.ChangedNanoseconds = qint64(st.st_ctim.tv_nsec);
    return identity;
}

}

bool SFileIdentity::operator==(const SFileIdentity& other) const
{
    return Valid == other.Valid && Device == other.Device && Inode == other.Inode && Size == other.Size
           && ModifiedSeconds == other.ModifiedSeconds && ModifiedNanoseconds == other.ModifiedNanoseconds
           && ChangedSeconds == other.ChangedSeconds && ChangedNanoseconds == other.ChangedNanoseconds;
}

SFileIdentity FileIdentity(const QString& path)
{
    struct stat st {};
    const qint64 seen = Now();
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return FromStat(st, seen);
}

SFileIdentity FileIdentityOf(int descriptor)
{
    struct stat st {};
    const qint64 seen = Now();
    if (descriptor < 0 || ::fstat(descriptor, &st) != 0)
        return {};
    return FromStat(st, seen);
}

bool IsUnchanged(const QString& path, const SFileIdentity& read)
{
    return read.Valid && FileIdentity(path) == read;
}

}

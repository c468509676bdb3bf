#include "engine/formats/PhotoSnapshot.h"

#include "engine/memory/PixelLimits.h"
#include "engine/memory/PixelMemory.h"
#include "model/Utils.h"
#include "platform/FileSettle.h"
#include "platform/TestHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 PieceBytes = qint64(4) << 20;

Platform::CTestHook<void(const QByteArray&, int)>& Hook()
{
    static Platform::CTestHook<void(const QByteArray&, int)> hook;
    return hook;
}

void RunHook(const QByteArray& file, int piece)
{
    if (const auto hook = Hook().Get())
        hook(file, piece);
}

QString SystemReason(int error)
{
    return error == ENOENT ? PhotoSnapshot::NotFoundReason() : QString::fromLocal8Bit(std::strerror(error));
}

// What this thread's CAdmission asks before a read of its file allocates.
struct SAdmission
{
    QByteArray File;
    std::function<QString(qint64)> Admit;
};
thread_local SAdmission admission;

// Why `length` bytes of a file of `size` may not be read now; empty when they may.
QString SizeRefusal(const QByteArray& file, qint64 size, qint64 length)
{
    const qint64 most = PhotoSnapshot::MostBytes();
    if (size > most)
        return PhotoSnapshot::TooLargeReason(size, most);
    if (length > 0 && admission.Admit && admission.File == file)
        return admission.Admit(length);
    return QString();
}

// Memory for the bytes; null when the system has none to give. A batch worker's read (one with
// an admission) goes to the pixel allocator's kept blocks for files: the next photo's read then
// reuses the pages of the last one instead of the kernel clearing fresh ones, which cost more
// than the read itself at 50 MP. Such a block is rounded up to the next eighth of its power of
// two, so that photos of about one size, as a camera makes them, fit one another's blocks. The
// window's reads, whose pictures use those kept blocks' memory otherwise, take fresh memory.
std::shared_ptr<const char> Allocate(qint64 length, bool inBatch)
{
    try {
        if (!inBatch) {
            char* fresh = new (std::nothrow) char[size_t(length)];
            return fresh ? std::shared_ptr<const char>(fresh, std::default_delete<const char[]>()) : nullptr;
        }
        qint64 rounded = length;
        if (length >= (qint64(1) << 20)) {
            const qint64 step = qint64(1) << (63 - __builtin_clzll(quint64(length)) - 3);
            rounded = (length + step - 1) / step * step;
        }
        void* memory = PixelMemory::AcquireForFile(rounded);
        if (!memory)
            return nullptr;
        // A failed bookkeeping allocation hands the block to its deleter before it throws.
        return std::shared_ptr<const char>(static_cast<const char*>(memory),
                                           [](const char* block) { PixelMemory::Release(const_cast<char*>(block)); });
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

enum class EAttempt { Held, Changed, Failed };

// One read of the file (its first `most` bytes) through one descriptor.
EAttempt Attempt(const QByteArray& file, SPhotoSnapshot& into, qint64 most)
{
    into = SPhotoSnapshot();
    // Non-blocking: a FIFO put at the name since it was checked does not stall the open.
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        into.Failure = SystemReason(errno);
        return EAttempt::Failed;
    }
    // Closed on every way out, an allocation that fails (and is survived) among them.
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        into.Failure = PhotoSnapshot::NotRegularReason();
        return EAttempt::Failed;
    }
    // A file still being written is waited for, and refused when it does not settle.
    Platform::SFileIdentity before;
    if (!Platform::FileSettle::WaitUntilSettled(fd, before)) {
        into.Failure = Platform::FileSettle::StillWrittenReason();
        LogDebug("PhotoSnapshot::Read", "! still being written: " + QFile::decodeName(file));
        return EAttempt::Failed;
    }
    const qint64 length = std::min(before.Size, most);
    into.Failure = SizeRefusal(file, before.Size, length);
    if (!into.Failure.isEmpty())
        return EAttempt::Failed;
    std::shared_ptr<const char> storage;
    if (length > 0) {
        storage = Allocate(length, admission.Admit && admission.File == file);
        if (!storage) {
            into.Failure = PhotoSnapshot::OutOfMemoryReason();
            return EAttempt::Failed;
        }
    }
    char* const bytes = const_cast<char*>(storage.get());
    qint64 done = 0;
    int piece = 0;
    bool shortRead = false;
    while (done < length) {
        const qint64 want = std::min(PieceBytes, length - done);
        const ssize_t got = ::read(fd, bytes + done, size_t(want));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            into.Failure = SystemReason(errno);
            return EAttempt::Failed;
        }
        if (got == 0) {
            shortRead = true;   // cut short since the fstat
            break;
        }
        done += got;
        RunHook(file, piece++);
    }
    if (length == 0)
        RunHook(file, 0);
    const Platform::SFileIdentity after = Platform::FileIdentityOf(fd);
    if (shortRead || !before.Valid || after != before)
        return EAttempt::Changed;
    into.Bytes = length > 0 ? QByteArray::fromRawData(bytes, qsizetype(length)) : QByteArray();
    into.Storage = std::move(storage);
    into.Identity = before;
    return EAttempt::Held;
}

// What a CHold keeps on this thread.
struct SHeld
{
    int Depth = 0;
    QByteArray File;
    PhotoSnapshotPtr Snapshot;
};
thread_local SHeld held;

}

QString PhotoSnapshot::ChangedReason()
{
    return QCoreApplication::translate("PhotoSnapshot", "changed while it was read");
}

QString PhotoSnapshot::NotFoundReason()
{
    return QCoreApplication::translate("PhotoSnapshot", "not found");
}

QString PhotoSnapshot::OutOfMemoryReason()
{
    return QCoreApplication::translate("PhotoSnapshot", "ran out of memory");
}

qint64 PhotoSnapshot::MostBytes()
{
    const qint64 area = PixelLimits::MaxArea();
    const qint64 picture = area <= 0 || area > std::numeric_limits<qint64>::max() / PixelLimits::BytesPerPixel
                               ? std::numeric_limits<qint64>::max()
                               : area * PixelLimits::BytesPerPixel;
    return std::min(picture, PixelLimits::MemoryBudget());
}

QString PhotoSnapshot::TooLargeReason(qint64 size, qint64 most)
{
    // The size rounded up, the limit down: the one always reads larger than the other.
    return QCoreApplication::translate("PhotoSnapshot", "larger than a photo may be (%1 MiB, at most %2 MiB)")
        .arg((size + (qint64(1) << 20) - 1) >> 20)
        .arg(most >> 20);
}

PhotoSnapshot::CAdmission::CAdmission(const QByteArray& file, std::function<QString(qint64 bytes)> admit)
{
    admission = {file, std::move(admit)};
}

PhotoSnapshot::CAdmission::~CAdmission()
{
    admission = SAdmission();
}

QString PhotoSnapshot::NotRegularReason()
{
    return QCoreApplication::translate("PhotoSnapshot", "not a regular file");
}

namespace {

PhotoSnapshotPtr ReadUpTo(const QByteArray& file, qint64 most)
{
    auto snapshot = std::make_shared<SPhotoSnapshot>();
    if (file.isEmpty() || file.contains('\0')) {
        snapshot->Failure = PhotoSnapshot::NotFoundReason();
        return snapshot;
    }
    // A writer that saves over the file as we read it has usually finished by the second read.
    EAttempt result = Attempt(file, *snapshot, most);
    if (result == EAttempt::Changed)
        result = Attempt(file, *snapshot, most);
    if (result == EAttempt::Changed) {
        snapshot->Failure = PhotoSnapshot::ChangedReason();
        LogDebug("PhotoSnapshot::Read", "! changed while it was read: " + QFile::decodeName(file));
    }
    return snapshot;
}

// The whole snapshots some reader still holds, by file. The previews read one photo on several
// threads at once (the full-size render, the visible area, the working copy), each a 28 MB
// read into fresh memory at 50 MP: a reader of a file that is still the version held shares
// those bytes. Nothing is kept here beyond its readers.
QMutex sharedLock;
QHash<QByteArray, std::weak_ptr<const SPhotoSnapshot>> shared;

PhotoSnapshotPtr SharedSnapshot(const QByteArray& file)
{
    PhotoSnapshotPtr snapshot;
    {
        QMutexLocker locker(&sharedLock);
        const auto found = shared.constFind(file);
        if (found == shared.constEnd())
            return snapshot;
        snapshot = found.value().lock();
    }
    if (!snapshot)
        return snapshot;
    // The file as it is now must be the version read, and that version one that had settled:
    // the window's thread reads without waiting, and its read is no version for a batch.
    if (!Platform::FileSettle::IsSettledAndUnchanged(QFile::decodeName(file), snapshot->Identity))
        snapshot.reset();
    return snapshot;
}

void Share(const QByteArray& file, const PhotoSnapshotPtr& snapshot)
{
    QMutexLocker locker(&sharedLock);
    for (auto entry = shared.begin(); entry != shared.end();)
        entry = entry.value().expired() ? shared.erase(entry) : std::next(entry);
    shared.insert(file, snapshot);
}

}

PhotoSnapshotPtr PhotoSnapshot::Read(const QByteArray& file)
{
    if (PhotoSnapshotPtr held = SharedSnapshot(file))
        return held;
    PhotoSnapshotPtr snapshot = ReadUpTo(file, std::numeric_limits<qint64>::max());
    if (snapshot->Ok())
        Share(file, snapshot);
    return snapshot;
}

PhotoSnapshotPtr PhotoSnapshot::Head(const QByteArray& file, qint64 most)
{
    if (held.Depth > 0 && held.Snapshot && held.File == file)
        return held.Snapshot;
    return ReadUpTo(file, std::max<qint64>(0, most));
}

PhotoSnapshotPtr PhotoSnapshot::Of(const QByteArray& file)
{
    if (held.Depth > 0 && held.Snapshot && held.File == file)
        return held.Snapshot;
    PhotoSnapshotPtr snapshot = Read(file);
    if (held.Depth > 0 && !held.Snapshot) {
        held.File = file;
        held.Snapshot = snapshot;
    }
    return snapshot;
}

PhotoSnapshot::CHold::CHold()
{
    ++held.Depth;
}

PhotoSnapshot::CHold::CHold(const SKept& kept)
{
    if (++held.Depth > 0 && !held.Snapshot && kept.Snapshot) {
        held.File = kept.File;
        held.Snapshot = kept.Snapshot;
    }
}

PhotoSnapshot::SKept PhotoSnapshot::Kept()
{
    return held.Depth > 0 ? SKept{held.File, held.Snapshot} : SKept();
}

PhotoSnapshot::CHold::~CHold()
{
    if (--held.Depth == 0)
        held = SHeld();
}

void PhotoSnapshot::CHold::Drop()
{
    // The bytes go once their last reader lets them go; a later ask reads anew.
    held.Snapshot.reset();
    held.File.clear();
}

qint64 PhotoSnapshot::HeldBytes()
{
    return held.Depth > 0 && held.Snapshot ? held.Snapshot->Bytes.size() : 0;
}

PhotoSnapshot::SLetGo PhotoSnapshot::LetGo()
{
    SLetGo kept;
    if (held.Depth > 0 && held.Snapshot) {
        kept.File = held.File;
        kept.Identity = held.Snapshot->Identity;
    }
    CHold::Drop();
    return kept;
}

QString PhotoSnapshot::TakeBack(const SLetGo& kept)
{
    if (kept.File.isEmpty())
        return QString();
    const PhotoSnapshotPtr again = Of(kept.File);
    if (!again->Ok())
        return again->Failure;
    return again->Identity == kept.Identity ? QString() : ChangedReason();
}

void PhotoSnapshot::SetReadHookForTests(std::function<void(const QByteArray& file, int piece)> hook)
{
    Hook().Set(std::move(hook));
}

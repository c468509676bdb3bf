#pragma once
#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// One version of a photo's file, read whole through a descriptor of our own. Decoders are
// handed these bytes, never the path: a library that maps a file it opens by path dies of
// SIGBUS when the file is cut short under it, and one that reads a file while it is rewritten
// decodes a picture mixed from two versions. Nothing here maps the file.
struct SPhotoSnapshot
{
    // A view of Storage: valid while this snapshot lives, never to be kept beyond it.
    QByteArray Bytes;
    // The memory the bytes lie in (a batch worker's from the pixel allocator's blocks kept for
    // files, which the next photo's read reuses).
    std::shared_ptr<const char> Storage;
    // The file as it stood through the whole read (device, inode, size and times), seen when
    // the read began: what a source's removal checks the file against.
    Platform::SFileIdentity Identity;
    // Why there are no bytes, in plain words; empty when the read held.
    QString Failure;

    bool Ok() const { return Failure.isEmpty(); }
};
using PhotoSnapshotPtr = std::shared_ptr<const SPhotoSnapshot>;

namespace PhotoSnapshot {

// Why a file yields no snapshot.
QString ChangedReason();    // "changed while it was read"
QString NotFoundReason();   // "not found"
QString OutOfMemoryReason();   // "ran out of memory"
QString NotRegularReason(); // "not a regular file": a folder, a FIFO, a device

// The largest file a photo may be: the pixel memory of the largest picture ImageMagick may
// make (an uncompressed file of 16-bit samples at the area limit is that large), within the
// pixel memory the program may use. A larger file is refused before anything is allocated
// for it, with TooLargeReason.
qint64 MostBytes();
QString TooLargeReason(qint64 size, qint64 most);   // "larger than a photo may be (N MiB, at most M MiB)"

// While one lives on a thread, a read there of file asks admit(bytes) before it allocates
// them: empty lets the read go on, anything else is the reason it fails with. A batch worker
// counts the photo's bytes in its share of the pixel budget this way before they are read.
class CAdmission
{
public:
    CAdmission(const QByteArray& file, std::function<QString(qint64 bytes)> admit);
    ~CAdmission();
    CAdmission(const CAdmission&) = delete;
    CAdmission& operator=(const CAdmission&) = delete;
};

// Reads the file (an encoded path) once it has settled (Platform::FileSettle: a file still being
// written is waited for, then refused as "still being written"): fstat before and after, the
// read retried once when the file changed in between, then refused with ChangedReason.
PhotoSnapshotPtr Read(const QByteArray& file);

// The snapshot of the file for this thread: the one a CHold keeps, else a fresh Read.
PhotoSnapshotPtr Of(const QByteArray& file);

// The first `most` bytes of the file as one version (the whole file when it is shorter), read
// as Read reads, for a reader that needs only the file's head (an EXIF thumbnail); the whole
// snapshot when this thread's hold keeps the file. Never kept by a hold.
PhotoSnapshotPtr Head(const QByteArray& file, qint64 most);

// While one lives on a thread, the first file read there through Of is read once and kept:
// its ping, page count, pixel budget and decode all learn from the same bytes. Holds nest;
// the outermost one lets the bytes go.
// What a hold keeps: the file and its bytes.
struct SKept
{
    QByteArray File;
    PhotoSnapshotPtr Snapshot;
};
// What this thread's hold keeps now (nothing when none), for a helper thread that reads parts
// of the same photo to keep in its own hold.
SKept Kept();

class CHold
{
public:
    CHold();
    // A hold that starts with what another thread's hold kept, or with a head that holds all a
    // reader needs (when this thread's hold keeps nothing yet).
    explicit CHold(const SKept& kept);
    ~CHold();
    CHold(const CHold&) = delete;
    CHold& operator=(const CHold&) = delete;
    // Lets the kept bytes go before the hold ends (once the photo is decoded).
    static void Drop();
};

// Size of the bytes the outermost hold of this thread keeps; 0 when none.
qint64 HeldBytes();

// Which file and version a hold kept, once its bytes were let go.
struct SLetGo
{
    QByteArray File;   // empty when the hold kept nothing
    Platform::SFileIdentity Identity;
};
// Lets the bytes this thread's hold keeps go while the thread waits (a batch worker for its
// share of the pixel budget, which counts them only once granted), noting their version.
SLetGo LetGo();
// Reads the file let go again under this thread's hold (nothing when none was kept): empty when
// it is the version let go, else why not (ChangedReason for another version, which the hold
// then keeps, or the reason the read failed, such as "still being written").
QString TakeBack(const SLetGo& kept);

// A test seam: called between the pieces of each read (piece 0 after the first piece), so
// a test can rewrite the file while it is read. Empty to remove.
void SetReadHookForTests(std::function<void(const QByteArray& file, int piece)> hook);

}

#pragma once
#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace Platform {

// Writes a file so that its final name shows either the old file or the whole new one, never a
// part: the bytes go to a new hidden file in the target's folder, every write, the sync to disk
// and the close are checked, and only then is it renamed over the target. Whatever stands at
// the target is replaced as a name: a symbolic link there is replaced by the file, never
// written through. The new file gets the permissions of an existing regular file at the target
// (not looked up through a link), else the usual 0666 less the umask.
//
// Unbuffered: write in blocks, not byte by byte.
class CAtomicFile
{
public:
    explicit CAtomicFile(const QString& path);
    ~CAtomicFile();   // a file neither committed nor cancelled is cancelled
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    bool Open();
    // False once any write has failed or come up short; later writes then do nothing.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Sets the new file's permission bits (before it gets its final name).
    bool SetPermissions(unsigned mode);
    // Closes the hidden file once every byte is written, for a Commit later, perhaps much
    // later: a photo of thousands of pages waiting for their save then holds no descriptor for
    // each (the process may have only 1,024). Commit opens it again, and fails when the file
    // under the hidden name is no longer the one written. False when the close failed.
    bool Park();
    // Syncs, closes and renames over the target. False, with the target untouched and the
    // temporary file removed, when anything failed since Open.
    bool Commit();
    void Cancel();

    QString ErrorString() const { return m_error; }
    const QString& Path() const { return m_path; }

private:
    bool Fail(const QString& what, int error);
    // Opens the parked file again for Commit; false (failed, the file let go) when it is not
    // the one written.
    bool Unpark();
    // Removes the temporary file; its journal entry goes once it is gone.
    void RemoveTemporary();

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    quint64 m_journalEntry = 0;   // the temporary file's entry in the write journal
    int m_fd = -1;
    // The parked file (see Park): its device and inode, to know it again.
    bool m_parked = false;
    dev_t m_parkedDevice = 0;
    ino_t m_parkedInode = 0;
    bool m_failed = false;
    QString m_error;
};

// The whole of bytes as the file at path, atomically as above. False (reason in *error) on
// any failure; the old file is then kept.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Why a copy's source gave no copy, beside what the error says for the trace.
enum class ESourceRefusal
{
    None,
    Changed,        // it changed during the copy and again during the second one
    StillWritten,   // it had not settled (FileSettle) within the bound
};

// A byte-exact copy of source at target, atomically as above. False (reason in *error) when
// the source cannot be read whole or the copy cannot be written whole; the old target is then
// kept. The source is copied as one version, as a photo's read takes it: once it has settled,
// and checked after the copy against its state before, copied again once when it changed.
// With copied, the source's state through the whole copy (see FileIdentity); with refusal, why a
// source yielded no one version.
bool CopyFileAtomically(const QString& source, const QString& target, QString* error = nullptr,
                        SFileIdentity* copied = nullptr, ESourceRefusal* refusal = nullptr);
// Its first half: the copy written under out's hidden name, not yet synced nor named (out's
// Commit does that, on any thread). False (reason in *error, the hidden file removed) when the
// source cannot be read whole as one version or the copy cannot be written whole.
bool CopyToHiddenFile(const QString& source, CAtomicFile& out, QString* error = nullptr,
                      SFileIdentity* copied = nullptr, ESourceRefusal* refusal = nullptr);

// A test seam: called after each block a copy reads (block 0 after the first), so that a test
// can rewrite the source while it is copied. Empty to remove.
void SetCopyHookForTests(std::function<void(const QByteArray& source, int block)> hook);

}

#pragma once
#include <QString>
#include <QtGlobal>

namespace Platform {

// One state of one file: which file it is (device and inode) and what every write to it changes
// (its size, its modification time and its status-change time, to the nanosecond). The
// status-change time is set by the system on any write, rename or permission change and cannot
// be set back, so a rewrite of the same size whose modification time was put back still shows.
// What no state shows: a write within the file system's time resolution that keeps the size on
// a file system that keeps no nanoseconds, and a change made between a comparison and the step
// that follows it.
struct SFileIdentity
{
    bool Valid = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedSeconds = 0;
    qint64 ModifiedNanoseconds = 0;
    qint64 ChangedSeconds = 0;
    qint64 ChangedNanoseconds = 0;
    // When this state was seen, on the clock files are stamped from (nanoseconds since the
    // epoch): what a change time is compared with (see FileSettle). Not part of the state.
    qint64 SeenNanoseconds = 0;

    // The change time in nanoseconds since the epoch.
    qint64 Changed() const { return ChangedSeconds * 1000000000 + ChangedNanoseconds; }

    bool operator==(const SFileIdentity& other) const;
    bool operator!=(const SFileIdentity& other) const { return !(*this == other); }
};

// The file at path as it is now (symbolic links followed); invalid when it cannot be examined.
SFileIdentity FileIdentity(const QString& path);
// The open file behind a descriptor; invalid when it cannot be examined.
SFileIdentity FileIdentityOf(int descriptor);
// True when path still leads to the very file `read` describes, in the same state. An invalid
// `read` matches nothing.
bool IsUnchanged(const QString& path, const SFileIdentity& read);

}

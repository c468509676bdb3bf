#pragma once
#include <QString>
#include <QtGlobal>

namespace Platform {

// What of a file's state carries over from a source photo to its output on Linux: the
// permission bits and the access and modification times. A birth time cannot be set here and
// "hidden" is only a dot name, so neither is kept.
struct SFileStamp
{
    bool Valid = false;
    quint32 Permissions = 0; // rwx bits for owner, group and others (0777 mask)
    qint64 AccessSeconds = 0;
    qint64 AccessNanoseconds = 0;
    qint64 ModifiedSeconds = 0;
    qint64 ModifiedNanoseconds = 0;
};

// Reads a file's stamp; false (and an invalid stamp) when the file cannot be examined.
bool ReadFileStamp(const QString& path, SFileStamp* stamp);

// Sets the saved permission bits, then the saved times; true when both succeed. A symbolic
// link at path is neither followed nor changed (false).
bool WriteFileStamp(const QString& path, const SFileStamp& stamp);

// ReadFileStamp of source, then WriteFileStamp to target.
bool CopyFileStamp(const QString& source, const QString& target);

// Adds the owner's write bit, nothing else. True when the file is then writable by its owner;
// false when it does not exist, is a symbolic link (never followed) or cannot be changed.
bool MakeWritable(const QString& path);

}

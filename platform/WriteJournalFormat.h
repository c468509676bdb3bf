#pragma once
#include <QByteArray>
#include <QList>

// The lines of a write journal (see WriteJournal.h). The first line is the header; each
// further line names one temporary file as it is made: the device and inode of its folder, the
// folder's path without links and the file's name, the last two percent-encoded, so that a
// space or a line break in a name stays inside its field.
namespace Platform::WriteJournalFormat {

struct SEntry
{
    quint64 Device = 0;
    quint64 Inode = 0;
    QByteArray Folder;   // absolute, no links, no "." or ".." segments
    QByteArray Name;     // one name, no "/"
};

// The first line, with its line break.
QByteArray Header();

// One entry as its line, with its line break.
QByteArray EntryLine(const SEntry& entry);

// The entries of a journal written by process pid. False, with no entries, when the journal
// is not of this kind (a journal of an older version names folders only) or any finished line
// is malformed or names a file that is not one of pid's temporary names. An unfinished last
// line (the process was killed while appending it) is left out.
bool ParseJournal(const QByteArray& bytes, qint64 pid, QList<SEntry>& entries);

// Whether name is one of pid's temporary names: ".<name>.<pid>-<hex>".
bool IsTemporaryNameOf(const QByteArray& name, qint64 pid);

// A pid as a journal's name gives it: decimal digits only, above 1 (0 and 1 are never a
// program of the user's) and not above the kernel's largest. -1 otherwise.
qint64 ParsePid(const QByteArray& digits);

}

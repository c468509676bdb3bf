#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's record of the hidden temporary files it writes beside its results
// (".name.tif.<pid>-<hex>", see CAtomicFile). A run killed while it writes (power cut, kill -9,
// out of memory) leaves such files behind; the next start removes them. Each process keeps its
// own journal, "Writing-<pid>-<hex>" in the private temporary folder, which a clean end
// removes. The journal names every temporary file before it is made, with the device and inode
// of its folder, and its time of last change is kept at or after the last write to any of them.
// The sweep removes a file only when a dead process's journal names it, its folder is the one
// recorded (reached without following a link), and it is a regular file of this user not
// changed after the journal was. A file renamed into place or removed is dropped from the
// journal (which is then rewritten whole, under the same name, once as many of its entries are
// finished as are still open), so that a killed run's journal holds little more than what may
// still be left over.
namespace Platform {

// Opens this process's journal; until then nothing is recorded. False when the private
// temporary folder cannot be used (writing still works, it is only not recorded).
bool StartWriteJournal();

// Records that this process is about to create the file name in the open folder folderFd.
// Called before each attempt to create it. Returns the entry's token for
// ForgetTemporaryFile; 0 when nothing was recorded.
quint64 NoteTemporaryFile(int folderFd, const QByteArray& name);

// The recorded file no longer stands under its temporary name (renamed into place, removed,
// or never made): its entry goes from the journal. Called only after the rename or removal.
void ForgetTemporaryFile(quint64 token);

// Called after each creation of or write to a recorded file: the journal's time of last
// change then covers it.
void NoteTemporaryWrite();

// The path of this process's journal; empty before StartWriteJournal and after the end.
QString OwnWriteJournal();

// A clean end: closes and removes this process's journal.
void EndWriteJournal();

// The start-up sweep: for each journal of a process that no longer runs (none of this process
// once its journal is open), removes that process's temporary files it names, as above, then
// the journal. A journal whose name gives no usable pid is left alone; one whose contents are
// malformed or of an older version removes no file. Each folder a journal names is opened once
// for all its entries, one segment at a time. Returns the files removed.
QStringList RemoveDeadRunLeftovers();

// The hidden temporary name beside target for this process: "dir/.name.<pid>-<hex>".
QByteArray TemporaryNameBeside(const QByteArray& target);

}

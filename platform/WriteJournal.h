#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's record of the folders where it writes hidden temporary files beside its
// results (".name.tif.<pid>-<hex>", see CAtomicFile). A run killed while it writes (power
// cut, kill -9, out of memory) leaves such files behind; the next start removes them. Each
// process keeps its own journal, "Writing-<pid>-<hex>" in the private temporary folder, which a
// clean end removes; a journal whose process no longer runs names the folders to clean.
// Files of a running process are never touched: a file is removed only when its name carries
// the pid of the dead journal's process.
namespace Platform {

// Opens this process's journal; until then nothing is recorded. False when the private
// temporary folder cannot be used (writing still works, it is only not recorded).
bool StartWriteJournal();

// Records that this process creates temporary files in folder (the raw path); each folder is
// written once per process. Called before the first such file is made there.
void NoteTemporaryFolder(const QByteArray& folder);

// A clean end: closes and removes this process's journal.
void EndWriteJournal();

// The start-up sweep: for each journal of a process that no longer runs (none of this process
// once its journal is open), removes that process's temporary files from the folders it names,
// then the journal. Returns the files removed.
QStringList RemoveDeadRunLeftovers();

// The hidden temporary name beside target for this process: "dir/.name.<pid>-<hex>".
QByteArray TemporaryNameBeside(const QByteArray& target);

}

#pragma once
#include <QString>

// Photos the preview could not read, each with the state its file had then (size, modification
// and change times). Such a photo is not read again until its file changes: a decode that fails
// fails the same way every time, and a large one costs seconds and gigabytes each time. One list
// for the whole program, shared by every view; safe from any thread.
namespace UnreadablePhotos {

// Notes that reading path failed, with the file as it is now.
void Remember(const QString& path);
// True while path is noted and its file is still as it was when its read failed.
bool IsUnchanged(const QString& path);

}

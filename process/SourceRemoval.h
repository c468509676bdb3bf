#pragma once
#include "platform/FileIdentity.h"

#include <QString>

// The one step that removes a source photo, for every path that deletes or moves one: the file
// at the source's name goes only when it is still the very file the run read, unchanged since,
// and had settled when it was read (Platform::FileSettle::IsSettledAndUnchanged, checked just
// before the removal). A photo saved over while the run worked on it (a new file renamed over
// it, or written in place) is kept: its new content was never processed nor delivered.
namespace SourceRemoval {

enum class EResult
{
    Removed,
    Changed,   // another file, or the same one changed since it was read: kept
    Failed,    // it could not be removed
    Gone,      // nothing stands at the name any more
};

// A source that is a symbolic link is removed as a link, its target left alone. Linux removes a
// read-only file as any other, so the file's mode is not touched (a kept source stays as it was).
EResult Remove(const QString& source, const Platform::SFileIdentity& read);

// The run log's line for a source kept because it changed: " - " and the text, naming it.
QString ChangedLine(const QString& shownName);

}

#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace Platform {

// A file name or path as one readable line of text, for logs: the bytes are read as UTF-8;
// a byte that is not part of valid UTF-8 shows as "\xE9", a line break or tab as "\n", "\r",
// "\t", any other control character as "\x01" or "\u0085", a format character (the marks
// that turn the text's direction, such as U+202E, U+200F or U+2066) as "\u202E", and the
// backslash itself as "\\", so that every name gives one line that shows what it holds and
// different names never read the same.
QString ReadableName(const QByteArray& bytes);
QString ReadableName(const QString& path);

// A line of text that may hold names (a trace line, a message for the terminal) with the
// same escapes as ReadableName but the backslash left as it is, so that a name already made
// readable reads the same in it: whatever the text holds, it stays one line and turns no
// text's direction.
QString ReadableLine(const QString& text);

// An entry of a folder whose name the program cannot hold as text (its bytes are not valid
// UTF-8, so no path made from it would lead back to the file).
struct SUnreadableEntry
{
    QString Shown;       // ReadableName of the bytes
    QString Approximate; // the name with every invalid byte replaced, for matching a mask
    bool IsFolder = false;
    bool IsFile = false;  // a regular file (a link is neither)
};

// Those entries of folder, in name order; "." and ".." never.
QList<SUnreadableEntry> UnreadableEntries(const QString& folder);

}

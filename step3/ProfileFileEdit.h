#pragma once
#include <QString>

// Renames and re-describes a saved profile in place: only the text of the first
// <Property Name="Name"> and of the first <Property Name="Description"> changes; every other
// byte of the file stays as it was.
namespace ProfileFileEdit {

// The file text with both property texts replaced (escaped for XML). A property whose tag or
// closing "</Property>" is missing is left alone; `changed` tells whether anything was replaced.
QString ReplaceTexts(const QString& fileText, const QString& name, const QString& description,
                     bool* changed = nullptr);

// Reads the file (UTF-8), replaces the texts and writes it back atomically (UTF-8, no byte-order
// mark): on any failure the old file stays whole. False when it could not be read, held
// neither property, or could not be written.
bool RewriteProfile(const QString& path, const QString& name, const QString& description);

}

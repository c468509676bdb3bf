#pragma once
#include <QString>

// What the overwrite prompt shows and how its rename answer is formed (widget-free).
namespace OverwriteRules {

// "N/A" for 0 bytes, below 1 MiB "x.xx KB", from 1 MiB on "x.xx MB" (always a point).
QString SizeText(qint64 bytes);

// The base name between the last "/" and the last "." of the path ("a.b" of ".../a.b.jpg").
QString BaseName(const QString& path);

// The path with its base name replaced: same folder, same extension; a "." inside name stays
// part of the base name; a "/" becomes "_" so the folder never changes. Empty when the name is
// empty (or only "." or "..").
QString RenamedPath(const QString& path, const QString& name);

}

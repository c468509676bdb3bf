#pragma once
#include <QString>
#include <cstdint>

// One photo of the project.
struct SImageRecord
{
    QString Path;        // full path with "/" separators
    QString Folder;      // Path left of its last "/"
    QString BaseName;    // file name up to its last "."
    QString Extension;   // text after the last ".", as written
    int32_t ListIndex = 0;
    int32_t FolderIndex = 0;
};

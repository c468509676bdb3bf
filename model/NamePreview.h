#pragma once
#include <QString>
#include <cstdint>

class CUserProfile;

// The photo whose output name a naming preview shows.
struct SNameSample
{
    QString Path;        // full path, "/" separators; empty when there is no photo
    QString Folder;
    QString BaseName;
    QString Extension;   // used when the output keeps each photo's own format
    int32_t Index = 0;   // the photo's position in the photo list
    int32_t FolderIndex = 0;   // its position among the photos of its folder
};

namespace NamePreview {

// The sample of a preview photo path: folder left of the last "/", base name up to the last "."
// of the file name (the whole file name without one).
SNameSample SampleOfPath(const QString& path);

// Puts the sample into the project's working naming record and makes the name the batch will
// write for it, with the same expansion the batch uses. With the keep-format output the sample's
// extension is used, else the record keeps the output format's. A counter that restarts in each
// folder counts the sample's place in its folder, as the batch does. Reads and writes no file.
QString MakeName(CUserProfile& profile, const SNameSample& sample, const QString& photoDate,
                 int32_t photoCount);

}

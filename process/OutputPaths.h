#pragma once
#include "model/ImageRecord.h"
#include "model/RenameSettings.h"
#include "platform/FileTimes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class CFormatsEnum;
class CImageManager;
class CUserProfile;
class QMutex;

// What the path planner needs to learn about a photo from the engine; any member left empty
// counts as "nothing known". Light processing is the worker's own decision.
struct SOutputProbe
{
    std::function<QString(const QString& path)> PhotoDate;     // EXIF date text, or empty
    std::function<int(const QString& path)> PageCount;         // images in the file, 0 on failure
    std::function<bool(const SImageRecord& photo)> LightProcessing; // copied without re-encoding
};

// Plans where one worker's photos go: the output folder by the folder mode, the file name by
// the naming record, the extension, the " (2)" suffix for names already handed out in the run,
// and the list of files the run produces. One object per worker; the lists and mutexes are the
// run's and are shared by all workers.
class COutputPaths
{
public:
    // The run's shared lists and their locks.
    QMutex* FolderMutex = nullptr;
    QMutex* ReservedMutex = nullptr;
    QMutex* OutputsMutex = nullptr;
    QStringList* ReservedNames = nullptr;
    QStringList* OutputFiles = nullptr;

    // Fixed for the run.
    const CUserProfile* Profile = nullptr;
    const CFormatsEnum* Formats = nullptr;
    bool KeepOnDisk = true;       // results stay on disk; otherwise they wait in GlimmersetTemp
    // The run's own folder in GlimmersetTemp (see Platform::NewRunTempFolder); empty: the
    // results wait in GlimmersetTemp itself.
    QString TemporaryFolder;
    QString CommonFolder;         // deepest folder holding every photo; empty when none
    int32_t PhotoCount = 0;       // photos of the project's list
    SOutputProbe Probe;
    // Batch log lines (message, flag: 0 screen and log file, 1 screen, 2 log file).
    std::function<void(const QString& message, int flag)> AppendLog;

    // Per photo; DocumentStarted is set by the worker once a single document has its path.
    bool DocumentStarted = false;
    QString OutputPath;
    Platform::SFileStamp SourceAttributes;

    // Fills naming's inputs, generates the name, sets OutputPath, reserves it, lists the output
    // file(s) and saves the source's stamp. False, with a log line, when no safe folder exists
    // for the results (the temporary folder was refused); OutputPath is then empty.
    bool GeneratePathName(const SImageRecord& photo, SRenameSettings& naming);
    // Extension of a photo that keeps its own format.
    void SetOriginalFileExtension(const SImageRecord& photo, SRenameSettings& naming) const;
    // folder ends in "/"; name without extension; extension without the dot.
    void ResolveDuplicateFilenames(const QString& folder, const QString& name,
                                   const QString& extension);
    void AddOutputFile(const QString& path);

    // True for a name usable as the subfolder of folder mode 3: not empty, "." or "..", and
    // free of separators and control characters.
    static bool IsPlainFolderName(const QString& name);

    // The naming of a run: a folder-monitor script continues the numbering of the photos it
    // processed before.
    static SRenameSettings RunNaming(const CUserProfile& profile);
    // The folder the results went to, by the folder mode, for the last photo of the run; empty
    // when there is none to show.
    static QString ResultFolder(const CUserProfile& profile, const SImageRecord& lastPhoto);

    // The engine's answers: the date from a temporary engine object that reads the properties
    // without decoding, the page count from the worker's own engine object.
    static SOutputProbe EngineProbe(CImageManager* own);
};

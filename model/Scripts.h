#pragma once
#include "model/ScriptWriter.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class CListImages;
class CListFilters;
class CUserProfile;
struct SScriptContents;

// Reads and writes the project's profile (".glf"), script (".gls") and project files, one
// object per file operation. Files are UTF-8 whatever their declaration says. CScriptWriter
// writes them and CScriptReader reads them; this class puts what a file holds into the open
// project and tells of what it could not take.
//
// Save replaces the file atomically: on any failure the old file is left as it was. Load
// checks the whole document before it changes anything, so a failed load leaves the project
// as it was.
class CScripts
{
public:
    enum EType {
        TypeProject = CScriptWriter::TypeProject,
        TypeProfile = CScriptWriter::TypeProfile,
        TypeScript = CScriptWriter::TypeScript
    };

    explicit CScripts(const QString& filePath);
    virtual ~CScripts();

    // type: 1 project, 2 profile, 3 script. False when the file could not be written.
    bool Save(int type);
    // False when the file is missing, unreadable, not well-formed, not one of the three kinds,
    // a project or script without exactly one Images element, or holds a value that no
    // setting can take (a destination 4, an unknown output format); LoadError then says why.
    bool Load();
    QString LoadError;

    // Set by the caller before saving a profile; Load sets both from a profile's file.
    QString ProfileName;
    QString ProfileDescription;

    // Paths the photo list refused while a file's photos were added.
    QStringList RejectedImages;
    // Files that Search entries found but could not add because their names are not valid
    // UTF-8 (no path made from such a name leads back to the file), as readable escaped names.
    QStringList UnreadableNames;
    // Search entries whose walk was cut short (too deep, a folder moved): what to tell the user.
    QStringList SearchNotes;
    // Both of the above as names a person can read, each once (an Image entry and a Search
    // entry may name the same file): the photos of the file that the project left out.
    QStringList RefusedNames() const;

    // Once set, ends a Search entry's walk before its next folder and skips the entries after
    // it (the load goes on with what was found).
    const std::atomic<bool>* Cancel = nullptr;
    // Shows the version warning for this reader; when unset, the default handler does, and
    // without that the warning becomes a trace line.
    std::function<void(const QString& text)> VersionWarningHandler;
    // The default handler of every reader; the window installs its message box here
    // (gui/ScriptMessages.h).
    static void SetDefaultVersionWarningHandler(std::function<void(const QString& text)> handler);

    const QString FormatVersion;
    const QString VersionWarning;

private:
    // Puts what a file gave into the project.
    void Apply(const SScriptContents& contents);
    void ShowVersionWarning() const;

    CListImages* m_images;
    CListFilters* m_filters;
    CUserProfile* m_profile;
    const QString m_filePath;
};

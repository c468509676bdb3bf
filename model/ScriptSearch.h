#pragma once
#include <QDir>
#include <QString>

#include <atomic>

class QDomNode;
struct SScriptContents;

// The Search entries of a script's Images block: each names a folder and a file mask, and the
// files it matches (in its subfolders too when asked) join the photos the script brings.
class CScriptSearch
{
public:
    // A relative folder in an entry is taken next to the script at scriptPath. Once *cancel
    // is set (when given), a walk ends before its next folder and no further entry is walked.
    explicit CScriptSearch(const QString& scriptPath, const std::atomic<bool>* cancel = nullptr);

    // Adds the files of every Search child of images to contents' photos, the names it
    // cannot turn into paths to its unreadable names, and a note for each walk cut short.
    void AddFiles(const QDomNode& images, SScriptContents& contents) const;

private:
    bool Cancelled() const { return m_cancel && m_cancel->load(); }

    const QDir m_scriptFolder;
    const std::atomic<bool>* const m_cancel;
};

#pragma once
#include <QString>
#include <atomic>
#include <functional>

class CFiltersEnum;
class CUserProfile;
class QDomNode;
struct SScriptContents;

// Reads a profile, script or project file into the contents it would give the project. The
// project itself is never touched: the caller applies the contents once the whole file has
// been read and found usable. Files are UTF-8 whatever their declaration says.
class CScriptReader
{
public:
    // settings: the project's settings, which a property the file does not carry keeps.
    CScriptReader(const QString& filePath, const QString& formatVersion, const CUserProfile& settings);

    // Fills contents, a new one, from the file. False when the file is missing, unreadable, not well-formed, not one of the three kinds,
    // a project or script without exactly one Images element, or holds a value that no
    // setting can take; Error then says why.
    bool Read(SScriptContents& contents);
    QString Error;

    // Called while reading a file whose Version is not this program's.
    std::function<void()> OtherVersion;
    // Ends the Search entries' walks (CScriptSearch).
    const std::atomic<bool>* Cancel = nullptr;

private:
    void ParseFilters(const QDomNode& filters, SScriptContents& contents) const;
    void ParseImages(const QDomNode& images, SScriptContents& contents) const;

    const CUserProfile& m_settings;
    CFiltersEnum* m_filtersEnum;
    const QString m_filePath;
    const QString m_formatVersion;
};

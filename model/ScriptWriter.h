#pragma once
#include <QString>

class CListFilters;
class CListImages;
class CUserProfile;

// Writes the open project's photos, filters and settings as a profile (".glf"), script
// (".gls") or project file: UTF-8 text, one Properties block per group of settings.
//
// Save replaces the file atomically: on any failure the old file is left as it was.
class CScriptWriter
{
public:
    enum EType { TypeProject = 1, TypeProfile = 2, TypeScript = 3 };

    CScriptWriter(const QString& filePath, const QString& formatVersion);

    // type: 1 project, 2 profile, 3 script. False when the file could not be written.
    bool Save(int type);

    // What a profile's Profile block says of it.
    QString ProfileName;
    QString ProfileDescription;

    const QString FormatVersion;

private:
    void WriteProfileBlock();
    void WriteScriptBlock();
    void WriteImages();
    void WriteFilters();
    void WriteRename();
    void WriteOutput(bool withPassword);
    void WriteFormat();
    void WriteInterface();
    void OpenProperties(const char* className);
    void CloseProperties();
    void WriteProperty(const char* name, const QString& escapedValue);
    void WriteProperty(const char* name, int value);

    CListImages* m_images;
    CListFilters* m_filters;
    CUserProfile* m_profile;
    const QString m_filePath;
    QString m_output;
};

#pragma once
#include "app/SaveRules.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CMainPanel1;
class CMainPanel2;
class CMainPanel3;
class CStatesList;
class CUserProfile;
class QWidget;

// The main window's open file and the File menu's work on it: New, loading a profile or a
// script, Save and Save As for both kinds, Ctrl+S, and the reload of the three step pages after
// a load. Profiles (".glf") hold filters, naming, output and format options; scripts (".gls")
// the same with the photos and searches; CScripts reads and writes both.
//
// Dialogs and message boxes have the window as parent. A command that may save reports
// whether a file was written, so the window closes only after a save that happened.
class CProjectFiles : public QObject
{
    Q_OBJECT

public:
    enum class EResult { Nothing, Written, NotWritten };

    explicit CProjectFiles(QWidget* window);
    ~CProjectFiles() override;

    void SetPages(CMainPanel1* page1, CMainPanel2* page2, CMainPanel3* page3);
    // Any step page holds unsaved changes.
    bool Changed() const;

    // <Documents>/Glimmerset/Profiles/ and <Documents>/Glimmerset/Scripts/.
    static QString ProfilesFolder();
    static QString ScriptsFolder();
    // Creates a folder with its missing parents; failures are not reported.
    static void CreateFolders(const QString& path);
    // The file's base name: between the last "/" and the last ".".
    static QString BaseName(const QString& path);
    // The message of a load that failed: the headline, the file and why it could not be used.
    static QString LoadFailureText(const QString& headline, const QString& path, const QString& reason);

    bool LoadProfile(const QString& path);
    bool LoadScript(const QString& path);
    // Writes the set-up as a profile to path (with the given name and description).
    bool SaveProfile(const QString& path, const QString& name, const QString& description);
    // Asks whether the script should run without notifications and writes it; false when the
    // question was cancelled or the file could not be written.
    bool SaveScript(const QString& path);
    // Reloads the three pages from the project after a load and clears their changed flags.
    void RefreshPanels();
    // Shows the project as it is on the three pages again (after an undo or a redo, or a load
    // that failed after the views were emptied). Records no state; flags and title stay.
    void RebuildPages();

    // The commands.
    void New();
    // The profile chooser (for an empty path), the load, a fresh undo history and the tip.
    bool StartLoadingProfile(const QString& path);
    EResult SaveProfileCommand();
    EResult SaveProfileAs();
    EResult SaveScriptCommand();
    EResult SaveScriptAs();
    EResult OnCtrlS();
    // Runs one save action of the rules.
    EResult Run(SaveRules::EAction action);

    // What is open: path of the profile or script (or of the file handed over at start), its
    // kind (0 nothing, 2 a profile, 3 a script), the profile's name and description, the
    // script's base name.
    QString filePath;
    int projectKind = 0;
    QString profileName;
    QString profileDescription;
    QString scriptName;
    // The photos of the last loaded script that the project could not take.
    QStringList refusedPhotos;

signals:
    // The window title names the open file; TitleReset gives it back the plain name.
    void TitleChanged(const QString& name);
    void TitleReset();

private:
    // Step 1's views refilled photo by photo, then every page reloaded from the project.
    void FillPages();
    void UnsignalPanels();
    void Warn(const QString& text);

    QWidget* Window;
    CMainPanel1* Page1 = nullptr;
    CMainPanel2* Page2 = nullptr;
    CMainPanel3* Page3 = nullptr;
    CUserProfile* Profile;
    CStatesList* States;
};

#pragma once
#include "app/CheckNew.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <memory>

class CFiltersEnum;
class CFormatsEnum;
class CHardwareProfile;
class CImageCache;
class CListFilters;
class CListImages;
class CMainPanel1;
class CMainPanel2;
class CMainPanel3;
class CProjectFiles;
class CStatesList;
class CUserProfile;
class QAction;
class QLabel;
class QShortcut;
class QToolBar;

namespace Ui {
class MainWindow;
}

// The program's one window: the three step pages in a stacked widget, the menus, the "Wizard
// Steps" toolbar, the status bar and the title with its "*" marker for unsaved changes. It
// owns the process-wide singletons from construction to destruction (the settings object
// writes the application options back when it is destroyed). The open profile or script and
// its loads and saves are CProjectFiles'; the window runs the commands around them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence: window settings, Init, the file given at start, the window, the
    // start wizard, the profile chooser and the update check as the options ask, and the sweep
    // of ImageMagick's leftover temporary files. Hides QWidget::show; call it on a MainWindow.
    void show();
    void InitWindowSettings();
    void Init();
    // Records the file handed over at start (absolute path).
    void StartLoadingFileWindows(const QString& path);
    // After show: true when a script given by a file-open event before start-up ended has
    // run; the program then ends with ScriptExitStatus instead of entering its event loop.
    bool ScriptFinished() const { return scriptFinished; }
    int ScriptExitStatus() const { return scriptExitStatus; }

    // The three step pages, created by Init.
    CMainPanel1* Panel1() const { return panel1; }
    CMainPanel2* Panel2() const { return panel2; }
    CMainPanel3* Panel3() const { return panel3; }
    CProjectFiles* ProjectFiles() const { return files.get(); }
    int CurrentStep() const { return currentStep; }
    bool PanelSwitching() const { return panelSwitching; }
    bool IsInitialized() const { return initialized; }

    // The Process command: the checks, the questions and the modal run. confirm asks "Ready to
    // process ... photos?" first (not for scripts).
    void OnPanelConvert(bool confirm);
    // Opens a profile; an empty path runs the profile chooser first.
    void StartLoadingProfile(const QString& path);
    // Loads a script and runs it as one batch; the program then ends.
    void StartLoadingScript(const QString& path);

signals:
    void SignalStartLoadingFile();
    // A script handed over by the desktop has run; the program should now end with status.
    void ScriptRunFinished(int status);

public slots:
    void StartLoadingFile();
    void UpdateImagesAndFiltersCount();
    void ChangePanel(int id);
    void ChangePanel(QAction* action);
    void UndoEnable(bool val);
    void RedoEnable(bool val);
    void ResetAppTitle();
    void SetAppTitleExt(const QString& name);
    void SignalProjectChanges();
    void UnsignalProjectChanges();
    void ShowCurrentPanelHelp();
    void OnButtonHelpClicked();
    void OnButtonProcess2Clicked();
    void OnThPreviewStatus();
    void OnCtrlS();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_tabWidget_currentChanged(int index);
    void on_actionNew_triggered();
    void on_actionLoad_Profile_triggered();
    void on_actionSelect_Profile_triggered();
    void on_actionSave_Profile_triggered();
    void on_actionSave_Profile_As_triggered();
    void on_actionSave_Script_triggered();
    void on_actionSave_Script_As_triggered();
    void on_actionExit_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionSettings_triggered();
    void on_actionShow_Log_triggered();
    void on_actionStep_1_Add_Photos_triggered();
    void on_actionStep_2_Edit_Photos_triggered();
    void on_actionStep_3_Setup_triggered();
    void on_actionProcess_triggered();
    void on_actionHelp_Manual_triggered();
    void on_actionHow_to_Resize_and_Rotate_Photos_triggered();
    void on_action_Check_for_New_Version_triggered();
    void on_actionOnline_Support_triggered();
    void on_actionVisit_Our_Web_Site_triggered();
    void on_actionAbout_Us_triggered();

private:
    // Connected by Init to the View menu's "Wizard Steps" entry, which has no object name.
    void on_actionWizard_Steps_triggered();
    void InitToolBar();
    void InitStatusBar();
    void ChangeTheme();
    void LoadLocalizedResource();
    void ChangeLanguage(const QString& code);
    void SaveWindowSettings();
    void ShowStep(int step, bool raiseSwitching);
    void RebuildPanelsAfterUndo();
    void OfferSocialLinks();
    bool AnyPanelChanged() const;
    bool RunSaveAction(int action);

    std::unique_ptr<Ui::MainWindow> ui;
    CMainPanel1* panel1 = nullptr;
    CMainPanel2* panel2 = nullptr;
    CMainPanel3* panel3 = nullptr;
    CListImages* listImages;
    CListFilters* listFilters;
    CUserProfile* userProfile;
    CFormatsEnum* formatsEnum;
    CFiltersEnum* filtersEnum;
    CStatesList* statesList;
    CHardwareProfile* hardwareProfile;
    CImageCache* imageCache;
    QShortcut* shortcutSave = nullptr;
    QToolBar* toolBar = nullptr;
    QList<QAction*> stepActions;
    QLabel* labelStatus = nullptr;
    int currentStep = 0;
    QTranslator translator;
    QTranslator qtTranslator;   // Qt's own texts (standard buttons and dialogs) in the language
    bool panelSwitching = false;
    std::unique_ptr<CProjectFiles> files;
    bool initialized = false;
    bool fileGiven = false;
    // The file handed over at start or by the last file-open event, dispatched by its extension.
    QString pendingFile;
    // The update check, automatic at start or from the Help menu.
    CCheckNew checkNew;
    bool firstPaintSeen = false;
    bool scriptFinished = false;
    int scriptExitStatus = 0;
};

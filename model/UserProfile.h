#pragma once
#include "model/FormatOptions.h"
#include "model/RenameSettings.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <cstdint>

// Step 1 view state.
struct SStep1Settings
{
    bool Step1Preview = false;
    int32_t SortColumn = 0;   // column of the detail table the photos are sorted by; -1 unsorted
    int32_t SortOrder = 0;    // Qt::SortOrder of that column
};

// Step 2 view state and the naming options as the user sets them; the Step 2 panel copies
// the naming fields into the working SRenameSettings when it refreshes its naming preview.
struct SStep2Settings
{
    bool Step2Preview = false;
    QString FilenameFormat;
    int32_t PresetRename = 0;
    int32_t CounterStart = 0;
    int32_t CountStep = 0;
    int32_t CounterDigits = 0;
    bool CounterReset = false;
    int32_t ChangeCase = 0;
    bool LowerCaseExt = false;
    int32_t DateType = 0;
    int32_t DateFormat = 0;
    int32_t ShowTime = 0;
    int32_t TimeFormat = 0;
    QString SearchFor;
    QString ReplaceWith;
};

// Step 3 settings of the project: where and how the outputs go.
struct SOutputSettings
{
    int32_t OutputFolderStruct = 0;   // 0 selected folder, 1 with source structure, 2 own folder, 3 subfolder
    QString OutputFolder;             // subfolder name of mode 3
    QString DestPath;                 // selected folder; "#mypictures" stands for Pictures
    bool Multipage = false;
    QString OutputFormat;             // catalogue name, or the translated keep-format text
    bool OpenOutputFolder = false;
    bool OriginalDate = false;
    bool DeleteSource = false;
    bool DisableNotifications = false;
    bool HideProcessing = false;
    int32_t Destination = 1;          // 1 folder, 2 e-mail, 3 FTP/SFTP; a new project writes to a folder
    bool UseSFTP = false;
    bool SaveOnDiskMail = false;
    bool SaveOnDiskFTP = false;
    bool SaveOnDiskFacebook = false;  // kept and saved; no run behaviour depends on them
    bool SaveOnDiskFlickr = false;
    QString FTPUser;
    QString FTPPassword;              // Base64-encoded
    QString FTPHost;
    QString FTPPort;
    QString FTPFolder;

    // Whether a run's results stay on disk: always for the folder destination, for e-mail and
    // FTP only when asked; otherwise they are temporary and go after the delivery.
    bool KeepsResultsOnDisk() const;
    // Whether a run writes one document of all photos: only when asked and only for the
    // formats that hold several pages (PDF, TIF, GIF). A profile may remember Multipage for
    // another format; the run then writes every photo on its own.
    bool WritesSingleDocument() const;
    static bool AllowsMultipage(const QString& format);
    // The folder DestPath names: the user's Pictures folder for "#mypictures", else DestPath as
    // it stands. Every check and every write of a run goes through this one answer.
    QString DestinationFolder() const;
};

// Filled only from the Monitor block of a script written by an outside folder-monitoring tool.
struct SMonitorSettings
{
    QString Id;
    QString Name;
    QString Folder;
    bool CreateLog = true;
    bool Overwrite = false;
    bool SilentMode = false;
    int32_t PicCount = 0;
    QString Host;
    bool Type = false;
};

// The settings of the open project, the application options, the run flags and the status
// text, in one process-wide object. Fields are read and written directly.
//
// The application options reach the settings store only when the instance is destroyed at a
// normal exit. A script run from the command line must leave them untouched: while
// ScriptRunning is set, the destructor (and so DeleteInstance) writes nothing back.
class CUserProfile : public QObject, public SFormatOptions
{
    Q_OBJECT

public:
    static CUserProfile* GetInstance();
    // Destroys the instance (saving the options unless a script run is in progress) and
    // forgets it; a later GetInstance creates a new one.
    static void DeleteInstance();

    ~CUserProfile() override;

    void LoadSettings();
    void SaveSettings();
    // Replaces StatusText under StatusLock, then emits UpdateStatusBar (also for an empty text).
    void SetStatusText(const QString& text);
    // Current status text, read under StatusLock.
    QString GetStatusText() const;
    void SetDefaultColorProfile();
    void SetScriptRunning(bool running);
    // MultipageWrite as the engine and the batch must both read it: 1 and 2 as stored, any
    // other value (a hand-edited store) the default 0, every page separately. The field keeps
    // the stored value so that it is written back unchanged.
    int32_t MultipageWriteMode() const;

    // The project blocks.
    SRenameSettings Rename;
    SStep1Settings Step1;
    SStep2Settings Step2;
    SOutputSettings Output;
    SMonitorSettings Monitor;

    // Ghostscript notices still due in this run of the program, one per document extension in
    // the order of GhostscriptExtensions. Never saved.
    static constexpr int GhostscriptNoticeCount = 11;
    static const char* const GhostscriptExtensions[GhostscriptNoticeCount];
    bool GhostscriptNotice[GhostscriptNoticeCount];

    // The output format options (Quality, JpegType, ...) are the fields of the SFormatOptions
    // base; these give them as one record.
    SFormatOptions& FormatOptions() { return *this; }
    const SFormatOptions& FormatOptions() const { return *this; }

    int32_t LaunchCount = 0;
    int32_t RunCount = 0;

    // Application options (see model/ApplicationOptions.h for keys and defaults).
    int32_t LanguageId = 1033;
    int32_t ThemeId = 0;
    bool UseMulticore = false;
    bool ContextualMenu = false;
    bool ShowProfiles = false;
    bool ShowStartupWizard = false;
    bool MonitorLaunch = false;
    bool CheckNewAutoCheck = false;

    // Run flags.
    bool ScriptRunning = false;
    bool Silent = false;

    bool WriteRunLog = true;      // "Settings/ProcessEnv.ZQLog"

    bool MonitorMode = false;
    bool ReadOnlyProfile = false;

    int32_t RawDemosaic = 0;
    int32_t RawWhiteBalance = 0;
    int32_t RawHighlight = 0;
    int32_t CheckNewInterval = 0;
    int32_t MultipageWrite = 0;

    // The photo the Step 1 and Step 2 previews show, and its row in the photo list.
    QString CurrentPhotoPath;
    int32_t CurrentPhotoRow = 0;

    // Written from preview render threads too: hold StatusLock while reading it
    // (or use GetStatusText).
    QString StatusText;
    mutable QMutex StatusLock;

    // Never locked here; the thumbnail lists and their threads share it.
    QMutex ThumbnailMutex;

signals:
    void UpdateStatusBar();

private:
    CUserProfile();
    Q_DISABLE_COPY(CUserProfile)

    static CUserProfile* m_instance;
};

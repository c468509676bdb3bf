#pragma once
#include "step3/MainPanel3Form.h"

#include <QIcon>
#include <QList>
#include <QWidget>


class CFormatsEnum;
class CImageCache;
class CStatesList;
class CUploadThread;
class CUserProfile;

// The Step 3 page of the main window: destination, folder layout, output format and options,
// and the upload settings with their connection test. Its controls write straight into the
// output settings of CUserProfile. The main window creates it hidden, refreshes it after an
// undo, a redo or a load, resets it for a new project and asks it for the output folder when
// a run has none.
class CMainPanel3 : public QWidget
{
    Q_OBJECT

public:
    explicit CMainPanel3(QWidget* parent = nullptr);
    ~CMainPanel3() override;

    void Init();
    // A new project: the output settings back to their defaults, changed flag cleared.
    void ResetPanel();
    // The output settings' defaults, partly from the remembered "GUI/Step3." keys.
    void ResetInterface();
    // Reloads the page from the project after an undo, a redo or a load.
    void RefreshPanel();
    void UnsignalPanelChanged();
    // Marks the page changed and records an undo state unless recording is suspended.
    void SignalPanelChanged();
    // The folder chooser for the output folder; true when a folder was chosen (it becomes
    // DestPath and the remembered output path), false when the dialog was cancelled.
    bool SelectOutputFolder();
    // Refills the output-format list for the destination; with false it also selects the
    // destination's default format.
    void SetOutputFormats(bool skipDefault);
    // Applies the folder-layout row: which of the path edit and Select are usable and what
    // the edit shows; with showTip, mode 2 explains what it means.
    void SetFolderStructure(bool showTip);

    // Step 3 holds changes that are not saved yet.
    bool PanelChanged = false;

    // The upload thread of the connection test (tests wait on it).
    CUploadThread* ConnectionTester() const;

signals:
    void SignalChanges();
    void UnsignalChanges();

private slots:
    void on_comboDestination_activated(int index);
    void on_comboFolderStructure_activated(int index);
    void on_comboOutputFormat_currentIndexChanged(int index);
    void on_editDestinationPath_textChanged(const QString& text);
    void on_buttonSelectFolder_clicked();
    void on_buttonFormatSettings_clicked();
    void on_checkMultipage_toggled(bool);
    void on_checkOpenFolder_toggled(bool);
    void on_checkOriginalDate_toggled(bool checked);
    void on_checkDeleteSource_toggled(bool);
    void on_checkSaveOnDiskMail_toggled(bool checked);
    void on_checkSaveOnDiskFacebook_toggled(bool checked);
    void on_checkSaveOnDiskFlickr_toggled(bool checked);

    // The upload page's "Recreate original folder structure": the folder layout follows.
    void OnRecreateFolderStructure(bool recreate);

private:
    void CutIcons();

    void ShowDestinationPage(int page);

    CUserProfile* Profile;
    CFormatsEnum* Formats;
    CStatesList* States;
    CImageCache* ImageCache;

    QList<QIcon> FormatIcons;
    bool FillingFormats = false;

    CMainPanel3Form Form;
};

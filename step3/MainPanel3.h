#pragma once
#include <QWidget>

class CStatesList;
class CUserProfile;
class QLabel;

// The Step 3 page of the main window: destination, folder layout, output format and options.
// Its controls write straight into the output settings of CUserProfile. The main window creates
// it hidden, refreshes it after an undo, a redo or a load, resets it for a new project and asks
// it for the output folder when a run has none.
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

    // Step 3 holds changes that are not saved yet.
    bool PanelChanged = false;

signals:
    void SignalChanges();
    void UnsignalChanges();

private:
    void SelectOutputFormat(const QString& name);
    void ShowOutput();

    CUserProfile* Profile;
    CStatesList* States;
    QLabel* LabelOutput;
};

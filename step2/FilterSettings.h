#pragma once
#include "model/FilterRecord.h"
#include "model/ImageRecord.h"
#include "step2/FilterStatesList.h"

#include <QDialog>
#include <QTimer>

class CFilterUI;
class CHistoryKeys;
class CImageCache;
class CUserProfile;
namespace Ui {
class FilterSettings;
}

// The modal dialog in which the user sets up one filter: the filter's settings widget, two
// linked previews of the current photo (the filtered one also edits a text, logo, crop or
// resize on the photo), zoom and view buttons, Reset, and Undo and Redo over a private history
// of up to 50 states. The dialog edits a copy: only OK writes the widget's settings into
// Record, and the opener copies it back into the project.
//
//     CFilterSettings dialog(this);
//     dialog.Record = record;          // the filter to edit (no values: a new filter)
//     dialog.Image = photo;            // the current photo, or an empty record
//     dialog.SetSwitchingFlag(flag);   // optional
//     if (dialog.exec() == QDialog::Accepted)
//         record = dialog.Record;
//
// or in one call: CFilterSettings::EditFilter (parent, record, photo, flag).
class CFilterSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CFilterSettings(QWidget* parent = nullptr);
    ~CFilterSettings() override;

    // Runs the dialog on record and, on OK, writes the edited record back; true on OK.
    static bool EditFilter(QWidget* parent, SFilterRecord& record, const SImageRecord& photo,
                           const bool* switchingFlag = nullptr);

    // The main window's panel-switching flag, read by both views when they are resized.
    void SetSwitchingFlag(const bool* flag);
    // 0 at once (nothing shown) for a filter type without a settings widget; else the result.
    int exec() override;
    // What exec does before the dialog shows: makes the settings widget for Record and Image
    // and shows the record on it. False for a type without a widget. For showing the dialog
    // without running it (pictures of the program); exec calls it itself.
    bool Prepare();

    // The help page of a filter type (empty for an unknown type).
    static QString HelpTopic(int32_t typeId);

    // Set by the opener before exec; OK overwrites Record from the widget.
    SFilterRecord Record;
    SImageRecord Image;

    // For the tests and the benchmarks: the history and the settings widget (null before exec).
    const CFilterStatesList& States() const { return states; }
    CFilterUI* FilterWidget() const { return widget; }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_buttonReset_clicked();
    void on_checkShowPreview_toggled(bool checked);
    void on_buttonZoomOut_clicked();
    void on_buttonZoomIn_clicked();
    void on_buttonMaxZoom_clicked();
    void on_buttonMinZoom_clicked();
    void on_stackedWidget_currentChanged(int index);
    void on_buttonSwitchView_clicked();
    void on_buttonUndo_clicked();
    void on_buttonRedo_clicked();
    void OnTimerUpdateControls();
    void UpdateZoomText(int percent);
    void SaveState(SFilterRecord rec);
    void UpdateFilterInterface(SFilterRecord settings);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupViews();
    void SetupIcons();
    void UpdateHistoryButtons();

    Ui::FilterSettings* ui;
    CUserProfile* settings;
    CImageCache* imageCache;
    CFilterStatesList states;
    // Ctrl+Z and Ctrl+Y anywhere in the dialog, and the typing its history has not taken yet.
    CHistoryKeys* historyKeys = nullptr;
    CFilterUI* widget = nullptr;
    // The latest overlay edit, until the update timer hands it to the widget.
    SFilterRecord keptRecord;
    QTimer updateTimer;
    // Read by the views when no switching flag is handed over: never switching.
    bool notSwitching = false;
};

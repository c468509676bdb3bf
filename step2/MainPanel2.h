#pragma once
#include <QWidget>

#include <cstdint>

class CFilterListPanel;
class CListImages;
class CListThumb;
class CStatesList;
class CStep2Previews;
class CTextWidget;
class CUserProfile;
class QComboBox;
class QCommandLinkButton;
class QLabel;
class QLineEdit;
class QTimer;

// The Step 2 page of the main window: the project's ordered filter list with its edits
// (CFilterListPanel), the filtered and original previews of the current photo with the photo
// strip that chooses it (CStep2Previews), and the naming preset with a preview of the output
// name. The main window creates it hidden, rebuilds it after an undo, a redo or a load and
// resets it for a new project.
class CMainPanel2 : public QWidget
{
    Q_OBJECT

public:
    explicit CMainPanel2(QWidget* parent = nullptr);
    ~CMainPanel2() override;

    void Init();
    // The main window's panel-switching flag, which both previews and the filter settings
    // dialog read.
    void SetSwitchingFlag(bool* flag);
    // Empties the filter list view before a profile or script is read; the model is untouched.
    void ClearFilterList();
    // Reloads the page from the project after an undo, a redo or a load.
    void RefreshPanel();
    // A new project: removes every filter without asking, restores the naming defaults,
    // clears the changed flag.
    void ResetPanel();
    void UnsignalPanelChanged();
    // Marks the page changed and records an undo state (unless recording is suspended);
    // tag 1 marks a naming-only change.
    void SignalPanelChanged(uint8_t tag);
    // Copies the page's naming options into the naming record the batch uses and shows the
    // name the preview photo will get.
    void UpdateRenamePreview();

    // The Step 1 photo icon list, set by the main window before Init.
    CListThumb* ptrListThumbPanel1 = nullptr;
    // Step 2 holds changes that are not saved yet.
    bool PanelChanged = false;
    // Raised by the main window around RefreshPanel after a load.
    bool RefreshingPanel = false;

public slots:
    void CleanUp(bool cleanPreviewFilters);
    void CleanUp();
    void StartCurrentPreviewIfOriginal();
    void SlotReloadThumbsInPanel2(int newlySelectedItem);
    void ShowAddFilterTip();
    void ShowStep3Tip();
    void MakeAddFilterTipInvisible();
    void MakeStep3TipInvisible();

    // ---- filter list edits, as the page's keys and menus start them
    void AddFilter();
    void EditFilter();
    void RemoveSelectedFilters();
    void DuplicateFilters();
    void MoveFilterUp();
    void MoveFilterDown();

    // ---- naming
    void on_comboPreset_activated(int index);
    void on_buttonCustom_clicked();

signals:
    void SignalChanges();
    void UnsignalChanges();
    void SignalListFiltersChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    QWidget* BuildNames();
    void ResetRenameSettings();
    // Runs the rename dialog on the preview photo; true when it was accepted.
    bool RunRenameDialog();
    // The page holds changes that are not saved; records no undo state.
    void MarkPanelChanged();
    // A filter was added: the Add Filter tip has done its work and the Step 3 tip comes next.
    void OnFilterAdded();

    CUserProfile* Profile;
    CListImages* Images;
    CStatesList* States;
    CStep2Previews* Previews;
    CFilterListPanel* FilterList;

    // ---- the naming preset
    QWidget* groupNames = nullptr;
    QLabel* textPreset = nullptr;
    QLabel* textPreview = nullptr;
    QComboBox* comboPreset = nullptr;
    QLineEdit* editPreview = nullptr;
    QCommandLinkButton* buttonCustom = nullptr;

    CTextWidget* TipAddFilter;
    CTextWidget* TipStep3;

    QTimer* TimerHideAddFilterTip;
    QTimer* TimerHideStep3Tip;
    QTimer* TimerAddFilterTip;
    QTimer* TimerStep3Tip;

    bool AddFilterTipShown = false;
    bool Step3TipShown = false;
};

#pragma once
#include <QWidget>

#include <cstdint>

class CListFilters;
class CListImages;
class CListThumb;
class CStatesList;
class CUserProfile;
class QLabel;

// The Step 2 page of the main window: the project's filter list, the previews, the photo strip
// and the naming preset. The main window creates it hidden, hands it the Step 1 photo list,
// rebuilds it after an undo, a redo or a load and resets it for a new project.
class CMainPanel2 : public QWidget
{
    Q_OBJECT

public:
    explicit CMainPanel2(QWidget* parent = nullptr);
    ~CMainPanel2() override;

    void Init();
    // The main window's panel-switching flag, which both previews read.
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
    // Copies the page's naming options into the naming record the batch uses.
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
    void StartCurrentPreview();
    void StartCurrentPreviewIfOriginal();
    void SlotReloadThumbsInPanel2(int newlySelectedItem);
    void RemoveAllFilters(bool showWarning);

signals:
    void SignalChanges();
    void UnsignalChanges();
    void SignalListFiltersChanged();

private:
    void ShowFilterCount();

    CUserProfile* Profile;
    CListImages* Images;
    CListFilters* Filters;
    CStatesList* States;
    bool* SwitchingFlag = nullptr;
    QLabel* LabelFilters;
};

#pragma once
#include "listview/ListThumbItem.h"
#include "model/FilterRecord.h"
#include "step2/FilterListEdits.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <cstdint>

class CControlImage;
class CFiltersEnum;
class CFormatsEnum;
class CImageCache;
class CListFilters;
class CListImages;
class CListThumb;
class CStatesList;
class CTextWidget;
class CUserProfile;
class QCheckBox;
class QComboBox;
class QCommandLinkButton;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;

// The Step 2 page of the main window: the project's ordered filter list with its edits (each
// one undo step), the filtered and original previews of the current photo, the photo strip
// that chooses that photo, and the naming preset with a preview of the output name. The main
// window creates it hidden, rebuilds it after an undo, a redo or a load and resets it for a new
// project.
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
    void StartCurrentPreview();
    void StartCurrentPreviewIfOriginal();
    void StartAllPreviews();
    void SlotReloadThumbsInPanel2(int newlySelectedItem);
    void OnTimerResizePreview();
    void UpdateZoomText(int percent);
    void ShowAddFilterTip();
    void ShowStep3Tip();
    void MakeAddFilterTipInvisible();
    void MakeStep3TipInvisible();

    // ---- filter list edits
    void on_buttonAddFilter_clicked();
    void on_buttonRemoveFilters_clicked();
    void on_buttonEditFilters_clicked();
    void EditFilter(int filterIndex);
    void EditFilter();
    void RemoveSelectedFilters();
    void RemoveAllFilters(bool showWarning);
    void RemoveAllFilters();
    void DuplicateFilters();
    void MoveFilterUp();
    void MoveFilterDown();
    void ListThumbClicked();
    void ListThumbDragDropPanel2(ListDragDrop listDragDrop);
    void on_listFilters_customContextMenuRequested();
    void on_listFilters_itemChanged(QListWidgetItem* item);
    void on_listFilters_itemDoubleClicked(QListWidgetItem* item);

    // ---- previews, strip and naming
    void on_comboPreset_activated(int index);
    void on_buttonCustom_clicked();
    void on_checkShowPreview_toggled(bool checked);
    // Sets the Show preview box without taking it for the person's change.
    void SetShowPreviewBox(bool checked);
    void on_stackedWidget_currentChanged(int index);
    void on_buttonSwitchView_clicked();
    void on_buttonMaxZoomFilters_clicked();
    void on_buttonMinZoomFilters_clicked();
    void on_buttonZoomInFilters_clicked();
    void on_buttonZoomOutFilters_clicked();
    void on_listThumbnails_itemSelectionChanged();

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
    // The stored choice of the "Show preview" box.
    static constexpr const char* ShowPreviewKey = "GUI/Step2.ShowPreview";

    void BuildForm();
    void SetUpPreview(CControlImage* view, QLabel* label);
    void SetButtonIcons();
    void RebuildFilterList();
    void RebuildPhotoStrip(int row);
    // The strip's rows are the project's photos, in order.
    bool StripShowsPhotoList() const;
    // Runs the filter settings dialog on a copy of the record; true (and the record changed)
    // when the user accepted it.
    bool RunFilterSettings(SFilterRecord& record);
    // The filter selection dialog; true with the chosen catalogue name when one was accepted.
    bool ChooseFilter(QString& name);
    // Runs the rename dialog on the preview photo; true when it was accepted.
    bool RunRenameDialog();
    void StartFilteredPreview();
    void StartOriginalPreview();
    void ResetRenameSettings();
    // Shows what an edit of the filter list did: the rebuilt list with its new selection (or
    // the rows as they are for an edit in place), the changed mark and the previews to come.
    void ShowListEdit(const SFilterListEdit& edit, bool listChanged);
    // The page holds changes that are not saved; records no undo state.
    void MarkPanelChanged();
    void CancelFilteredPreview();
    void Warn(const QString& text);
    bool Ask(const QString& text);
    QList<int> SelectedRows() const;
    int PreviewPhotoRow() const;

    CUserProfile* Profile;
    CListImages* Images;
    CListFilters* Filters;
    CFormatsEnum* Formats;
    CFiltersEnum* Catalogue;
    CStatesList* States;
    CImageCache* ImageCache;
    CFilterListEdits Edits;
    bool* SwitchingFlag = nullptr;

    // ---- the form
    QWidget* groupFilter;
    CListThumb* listFilters;
    QPushButton* buttonAddFilter;
    QPushButton* buttonRemoveFilters;
    QPushButton* buttonEditFilters;
    QWidget* groupPreview;
    QCheckBox* checkShowPreview;
    QCommandLinkButton* buttonMaxZoomFilters;
    QCommandLinkButton* buttonMinZoomFilters;
    QLabel* textZoomPercent;
    QCommandLinkButton* buttonZoomInFilters;
    QCommandLinkButton* buttonZoomOutFilters;
    QPushButton* buttonSwitchView;
    QStackedWidget* stackedWidget;
    CControlImage* scrollImageFilters;
    QLabel* viewImageFilters;
    CControlImage* scrollImageOriginal;
    QLabel* viewImageOriginal;
    QWidget* groupNames;
    QLabel* textPreset;
    QLabel* textPreview;
    QComboBox* comboPreset;
    QLineEdit* editPreview;
    QCommandLinkButton* buttonCustom;
    CListThumb* listThumbnails;

    CTextWidget* TipAddFilter;
    CTextWidget* TipStep3;

    QImage FilterIconSheet;
    QSize FilterIconGrid;

    QTimer* TimerCurrentPreview;
    QTimer* TimerAllPreviews;
    QTimer* TimerCleanUp;
    QTimer* TimerResizePreview;
    QTimer* TimerHideAddFilterTip;
    QTimer* TimerHideStep3Tip;
    QTimer* TimerAddFilterTip;
    QTimer* TimerStep3Tip;

    bool AddFilterTipShown = false;
    bool Step3TipShown = false;
    bool FirstShow = false;
    bool CleanFiltered = true;
};

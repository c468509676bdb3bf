#pragma once
#include "listview/ListThumbItem.h"
#include "model/ImageRecord.h"
#include "model/ListImages.h"
#include "step1/PhotoAdding.h"
#include "step1/Step1Views.h"

#include <QStringList>
#include <memory>
#include <QWidget>

class CControlImage;
class CListThumb;
class CListThumbDetails;
class CStatesList;
class CStep1Preview;
class CStep1Tips;
class CUserProfile;
class QGroupBox;
class QPushButton;
class QTimer;

// The Step 1 page of the main window: the project's photos as icons or as a table of photo
// details, the commands that add and remove photos, and a small preview of the current photo.
// The main window creates it hidden, rebuilds it after an undo, a redo or a load, resets it for
// a new project and reads its changed flag when it closes. The page composes its parts: the
// views (CStep1Views), the add commands (CPhotoAdding), the menus (CStep1Menus), the preview
// side (CStep1Preview) and the first-run tips (CStep1Tips).
//
// Every command that changes the photo list rebuilds both views once, marks the page changed
// and records one undo step.
class CMainPanel1 : public QWidget
{
    Q_OBJECT

public:
    explicit CMainPanel1(QWidget* parent = nullptr);

    void Init();
    // The main window's panel-switching flag, which the page's preview reads.
    void SetSwitchingFlag(bool* flag);
    // Empties both views; the photo list itself is not changed.
    void ClearLists();
    // Enters one accepted photo record in the icon list's items (with its format's icon until
    // the thumbnail comes); its row appears with the rebuild that follows (RefreshLists).
    void AddImageToLists(SImageRecord record);
    // Rebuilds both views from the photo list; every record's ListIndex becomes its row.
    // Lists the refused files of the command, if any, once.
    void RefreshLists(bool keepSelection, int newlySelectedItem);
    // After the views were refilled: forgets the current photo and restores the view state
    // (show-preview box, sort indicator) from the project.
    void RefreshPanel();
    // A new project: removes every photo without asking, clears the changed flag.
    void ResetPanel();
    void UnsignalPanelChanged();
    // Shows the preview's placeholder and drops its images (before a batch run).
    void ClearPreview();
    // Starts the timer that brings up the add-photo tip.
    void StartAddPhotoTipTimer(int msec);

    // The folder walks of Add Folder, Search & Add and of a drop that brings folders run in
    // the background: the photos are added when the walk has ended; until then nothing
    // changes (a drop that comes meanwhile is added after it, in its turn). A walk that takes longer than
    // WalkProgressDelayMs shows a window-modal progress window whose Cancel ends it (nothing is
    // added). A new walk, a reset and a rebuild of the page cancel a walk still running.
    bool IsWalkingFolders() const { return Adding->IsWalkingFolders(); }
    int WalkProgressDelayMs = 400;
    // Adds files and folders (each folder's own files); the calling command rebuilds the views.
    void AddFiles(const QStringList& paths);

    // The page's views; the Step 2 page's photo strip follows the icon list.
    CListThumb* listImages = nullptr;
    CListThumbDetails* listImagesDetails = nullptr;
    CControlImage* scrollImage = nullptr;
    // Step 1 holds changes that are not saved yet.
    bool PanelChanged = false;

public slots:
    void AddPhotos();
    void AddFolder(bool searchSubfolders);
    void AddFolder();
    void AddFolderWithSubfolders();
    void SearchAndAdd();
    void PasteClipboardFiles();
    void ListThumbDragDropFiles(QStringList listFiles);
    void ListThumbClicked();

    void RemoveSelectedPhotos();
    void RemoveAllPhotos(bool showWarning);
    void RemoveAllPhotos();
    void ViewDetails();
    void ViewSmallIcons();
    void ViewMediumIcons();
    void ViewLargeIcons();
    void ChangeViewMode(int value);
    void ListThumbDragDropPanel1(ListDragDrop listDragDrop);
    void ListThumbDetailsSort(ListInt listIdx);
    void StartPreview(bool keepSelectedImage);
    void StartPreview();
    void ShowAddPhotoTip();
    void ShowStep2Tip();

signals:
    void SignalChanges();
    void UnsignalChanges();
    void SignalListImagesChanged();
    void SignalReloadThumbsInPanel2(int newlySelectedItem);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The photo of the list's current row becomes the current photo (none without a row).
    void TakeCurrentRow();

    void BuildForm();
    void ConnectViews();
    // The steps after every add (whose edit was the undo step): rebuild, indicator, timers,
    // changed flag, signals.
    void FinishAdd(CPhotoAdding::ETail tail);
    // Marks the page changed without an undo step (a change of the view, not of the photos).
    void MarkChangedWithoutUndo();
    // Clicks and selection changes in either view.
    void OnSelectionActivity();
    void ClearSortIndicator();

    CListImages* Images;
    CUserProfile* Profile;
    CStatesList* States;
    bool* SwitchingFlag = nullptr;

    QGroupBox* groupPhotos = nullptr;
    QPushButton* buttonAddPhotos = nullptr;
    QPushButton* buttonAdd = nullptr;
    QPushButton* buttonRemove = nullptr;
    QPushButton* buttonView = nullptr;

    std::unique_ptr<CStep1Views> Views;
    CPhotoAdding* Adding = nullptr;
    CStep1Preview* Preview = nullptr;
    CStep1Tips* Tips = nullptr;
    QTimer* TimerPreview;
};

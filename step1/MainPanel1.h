#pragma once
#include "listview/ListThumbItem.h"
#include "model/ImageRecord.h"
#include "model/ListImages.h"
#include "model/PhotoFolders.h"
#include "step1/FolderWalk.h"

#include <QStringList>
#include <QWidget>

class CControlImage;
class CListThumb;
class CListThumbDetails;
class CStatesList;
class CTextWidget;
class CUserProfile;
class QCheckBox;
class QGroupBox;
class QLabel;
class CFolderWalkProgress;
class QPushButton;
class QTimer;

// The Step 1 page of the main window: the project's photos as icons or as a table of photo
// details, the commands that add and remove photos, and a small preview of the current photo.
// The main window creates it hidden, rebuilds it after an undo, a redo or a load, resets it for
// a new project and reads its changed flag when it closes.
//
// Every command that changes the photo list rebuilds both views once, marks the page changed
// and records one undo step.
class CMainPanel1 : public QWidget
{
    Q_OBJECT

public:
    explicit CMainPanel1(QWidget* parent = nullptr);
    ~CMainPanel1() override;

    void Init();
    // The main window's panel-switching flag, which the page's preview reads.
    void SetSwitchingFlag(bool* flag);
    // Empties both views; the photo list itself is not changed.
    void ClearLists();
    // Shows one accepted photo record in the icon list (with its format's icon until the
    // thumbnail comes).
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

    // Adding: one folder's files (and its subfolders'), a search, a list of files and folders,
    // one file. The views are rebuilt by the calling command, once.
    void AddFolderFiles(const QString& path, bool includeSubfolders);
    void AddSearchFiles(const QString& path, const QString& mask, bool includeSubfolders);
    // The folder walks of Add Folder and Search & Add run in the background: the photos are
    // added when the walk has ended; until then nothing changes. A walk that takes longer than
    // WalkProgressDelayMs shows a window-modal progress window whose Cancel ends it (nothing is
    // added). A new walk, a reset and a rebuild of the page cancel a walk still running.
    bool IsWalkingFolders() const { return FolderWalk != nullptr; }
    int WalkProgressDelayMs = 400;
    void AddFiles(const QStringList& paths);
    void AddImageFile(const QString& path);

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
    void UpdateZoomText(int percent);
    void ShowAddPhotoTip();
    void ShowStep2Tip();
    void MakeAddPhotoTipInvisible();
    void MakeStep2TipInvisible();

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

private slots:
    void on_buttonAdd_clicked();
    void on_buttonRemove_clicked();
    void on_buttonView_clicked();
    void on_checkShowPreview_toggled(bool checked);
    void OnViewContextMenu();
    // Clicks and selection changes in either view.
    void OnSelectionActivity();

private:
    void BuildForm();
    void SetZoomIcons();
    // The steps after every add: rebuild, indicator, timers, changed flag, undo step, signals.
    enum class EAddTail { Full, Paste, Drop };
    void FinishAdd(EAddTail timers);
    // Adds the files of a walk in its order; signalPerFolder emits SignalListImagesChanged once
    // for each folder visited.
    void AddWalkedFiles(const QList<PhotoFolders::SFolderVisit>& visits, bool signalPerFolder);
    void WalkAndAdd(CFolderWalk::Walker walker, bool signalPerFolder);
    void ShowFolderWalkProgress();
    void OnFolderWalkProgress(int folders, int files);
    void CancelFolderWalk();
    void EndFolderWalk();
    // Marks the page changed and records one undo step (unless recording is suspended).
    void MarkChangedWithUndo();
    bool TableVisible() const;
    QList<int> SelectedRowsOfVisibleView() const;
    int CurrentRowOfVisibleView() const;
    void SelectTableRows(const QList<int>& rows, int current);
    void ClearPreviewPhoto();
    void ShowPreviewOrPlaceholder();
    // Sets the Show preview box without taking it for the person's change.
    void SetShowPreviewBox(bool checked);

    CListImages* Images;
    CUserProfile* Profile;
    CStatesList* States;
    bool* SwitchingFlag = nullptr;
    QStringList RefusedFiles;
    // The format icon of the extension added last.
    QString LastIconExtension;
    int LastIcon = 0;

    QGroupBox* groupPhotos = nullptr;
    QPushButton* buttonAddPhotos = nullptr;
    QPushButton* buttonAdd = nullptr;
    QPushButton* buttonRemove = nullptr;
    QPushButton* buttonView = nullptr;
    QCheckBox* checkShowPreview = nullptr;
    QLabel* viewImage = nullptr;
    QPushButton* buttonMaxZoomImage = nullptr;
    QPushButton* buttonMinZoomImage = nullptr;
    QPushButton* buttonZoomInImage = nullptr;
    QPushButton* buttonZoomOutImage = nullptr;
    QLabel* textZoomPercent = nullptr;

    CTextWidget* AddPhotoTip = nullptr;
    CTextWidget* Step2Tip = nullptr;
    bool AddPhotoTipShown = false;
    bool Step2TipShown = false;
    // Set while the page rebuilds or reselects rows itself: no preview or signal per row.
    bool Rebuilding = false;
    QTimer* TimerPreview;
    QTimer* TimerHideAddPhotoTip;
    QTimer* TimerHideStep2Tip;
    QTimer* TimerShowAddPhotoTip;
    QTimer* TimerShowStep2Tip;
    CFolderWalk* FolderWalk = nullptr;
    CFolderWalkProgress* WalkProgress = nullptr;
};

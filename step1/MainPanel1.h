#pragma once
#include "model/ImageRecord.h"

#include <QWidget>

class CListImages;
class CListThumb;
class CStatesList;
class CUserProfile;
class QLabel;
class QTimer;

// The Step 1 page of the main window: the project's photos. The main window creates it hidden,
// rebuilds it after an undo, a redo or a load, resets it for a new project and reads its
// changed flag when it closes.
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
    // Shows one accepted photo record in the views.
    void AddImageToLists(SImageRecord record);
    // Rebuilds the views from the photo list; every record's ListIndex becomes its row.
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

    // The page's photo icon list; the Step 2 page's photo strip follows it.
    CListThumb* listImages = nullptr;
    // Step 1 holds changes that are not saved yet.
    bool PanelChanged = false;

public slots:
    void StartPreview(bool keepSelectedImage);
    void StartPreview();
    void RemoveAllPhotos(bool showWarning);
    void ShowAddPhotoTip();

signals:
    void SignalChanges();
    void UnsignalChanges();
    void SignalListImagesChanged();
    void SignalReloadThumbsInPanel2(int newlySelectedItem);

private:
    void ShowPhotoCount();

    CListImages* Images;
    CUserProfile* Profile;
    CStatesList* States;
    bool* SwitchingFlag = nullptr;
    QTimer* TimerShowAddPhotoTip;
    QLabel* LabelPhotos;
    int ShownPhotos = 0;
};

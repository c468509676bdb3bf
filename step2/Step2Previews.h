#pragma once
#include "model/ImageRecord.h"

#include <QList>
#include <QObject>

#include <cstdint>

class CControlImage;
class CListImages;
class CImageCache;
class CListFilters;
class CListThumb;
class CPhotoStrip;
class CStatesList;
class CUserProfile;
class QCheckBox;
class QCommandLinkButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;

// The Step 2 page's previews: the photo strip (CPhotoStrip) that chooses the current photo, the filtered and
// original views of that photo with their zoom and switch buttons and the "Show preview" box,
// and the timers that start, clean and resize the previews. Its widgets are children of the
// page it is built on.
class CStep2Previews : public QObject
{
    Q_OBJECT

public:
    explicit CStep2Previews(QWidget* page);

    // The views with their buttons, and the photo strip, for the page's layout.
    QWidget* BuildPreviews();
    QWidget* BuildStrip();
    // The strip first, then the previews' widgets, in the page's tab order.
    QWidget* Strip() const;
    QList<QWidget*> TabChain() const;

    // Shows each view page once, so each has its size before the first preview.
    void ShowBothPages();
    void Init();
    // Applies the stored choice of the "Show preview" box as a click would.
    void ApplyStoredShowPreview();
    void SetSwitchingFlag(bool* flag);
    void ShowPlaceholders();

    // Page operations: after a load or an undo, and for a new project.
    void Refresh(bool show);
    void Reset();
    void PageShown();
    void PageResized();

    // Starts every preview again once a burst of list edits is over.
    void ScheduleAllPreviews();
    void CancelFilteredPreview();
    // The row of the photo the previews show; -1 when it is not in the list.
    int PreviewPhotoRow() const;
    int StripRow() const;
    // The photo the filter settings start from: the one shown, or the one about to be shown
    // when the page has not chosen its first preview yet; an empty record without photos.
    SImageRecord SettingsPhoto();

public slots:
    void CleanUp(bool cleanPreviewFilters);
    void CleanUp();
    void StartCurrentPreview();
    // Starts the wait for the strip's current photo's preview, its copy read meanwhile.
    void WaitForCurrentPreview();
    void StartCurrentPreviewIfOriginal();
    void StartAllPreviews();
    void RebuildPhotoStrip(int row);
    void OnTimerResizePreview();
    void UpdateZoomText(int percent);
    // Sets the Show preview box without taking it for the person's change.
    void SetShowPreviewBox(bool checked);
    void on_checkShowPreview_toggled(bool checked);
    void on_stackedWidget_currentChanged(int index);
    void on_buttonSwitchView_clicked();
    void on_listThumbnails_itemSelectionChanged();

signals:
    // The current photo may have changed: the output name shown needs working out again.
    void CurrentPhotoChanged();
    // A change of the page that records no undo state.
    void Changed();

private:
    // The stored choice of the "Show preview" box.
    static constexpr const char* ShowPreviewKey = "GUI/Step2.ShowPreview";

    void SetUpPreview(CControlImage* view, QLabel* label);
    void SetButtonIcons();
    void StartFilteredPreview();
    void StartOriginalPreview();
    void UpdateRenamePreview() { emit CurrentPhotoChanged(); }
    void MarkPanelChanged() { emit Changed(); }

    QWidget* Page;
    CUserProfile* Profile;
    CListImages* Images;
    CListFilters* Filters;
    CStatesList* States;
    CImageCache* ImageCache;
    CPhotoStrip* PhotoStrip;

    QWidget* groupPreview = nullptr;
    QCheckBox* checkShowPreview = nullptr;
    QCommandLinkButton* buttonMaxZoomFilters = nullptr;
    QCommandLinkButton* buttonMinZoomFilters = nullptr;
    QLabel* textZoomPercent = nullptr;
    QCommandLinkButton* buttonZoomInFilters = nullptr;
    QCommandLinkButton* buttonZoomOutFilters = nullptr;
    QPushButton* buttonSwitchView = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    CControlImage* scrollImageFilters = nullptr;
    QLabel* viewImageFilters = nullptr;
    CControlImage* scrollImageOriginal = nullptr;
    QLabel* viewImageOriginal = nullptr;
    CListThumb* listThumbnails = nullptr;

    QTimer* TimerCurrentPreview;
    QTimer* TimerAllPreviews;
    QTimer* TimerCleanUp;
    QTimer* TimerResizePreview;

    bool FirstShow = false;
    bool CleanFiltered = true;
};

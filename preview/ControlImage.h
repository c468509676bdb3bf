#pragma once
#include "engine/ImageManager.h"
#include "model/FilterRecord.h"
#include "preview/ControlImageThread.h"
#include "preview/PreviewOverlay.h"
#include "preview/ViewPicture.h"
#include "preview/ZoomAvailability.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QString>

class CUserProfile;
class CImageCache;
class QLabel;

// The preview view: one photo with a list of filters applied, shown whole (the fit zoom) or
// larger up to 100 %, panned by dragging with the left button. The slow work runs on the view's
// own render thread; the view hands it requests and draws the visible part of each result.
//
// Owners create the view in their forms, put a label into its contents widget and hand it over
// (SetViewLabel), then set the linked view, the primary flag, the preview-enabled flag and the
// switching flag as they need. Two linked views (filtered and original) share zoom and pan when
// they show the same photo. In overlay mode (the filter settings dialog's filtered view) a
// single text, logo, crop or resize record is drawn as a frame the user moves and sizes with the
// mouse; each change comes back through UpdateFilterInterface.
//
// GUI thread only. Zooms are percentages of the full-size result in device pixels.
class CControlImage : public QScrollArea
{
    Q_OBJECT

public:
    explicit CControlImage(QWidget* parent = nullptr);
    // Stops the render thread (waiting for it) before anything else goes.
    ~CControlImage() override;

    // ---- set up by the owner
    void SetViewLabel(QLabel* label);
    QLabel* ViewLabel() const { return viewLabel; }
    // The label the overlay frame is drawn on (overlay mode only), above the view label.
    void SetOverlayLabel(QLabel* label) { overlay.SetLabel(label); }
    QLabel* OverlayLabel() const { return overlay.Label(); }
    void SetLinkedView(CControlImage* view) { linkedView = view; }
    CControlImage* LinkedView() const { return linkedView; }
    // The filtered view of a linked pair: the other view borrows its fit zoom.
    void SetPrimary(bool primary) { primaryFlag = primary; }
    bool IsPrimary() const { return primaryFlag; }
    // Off: StartPreview refuses and the view keeps its placeholder.
    void SetPreviewEnabled(bool enabled) { previewEnabled = enabled; }
    bool IsPreviewEnabled() const { return previewEnabled; }
    // The main window's flag, raised while it changes its step page (read on resize).
    void SetSwitchingFlag(const bool* flag) { switchingFlag = flag; }
    void SetOverlayMode(bool on) { overlayMode = on; }
    bool IsOverlayMode() const { return overlayMode; }

    // ---- what the owners ask for
    // Starts previewing the photo at path with the filter list; false, doing nothing, when the
    // preview is off, the path is empty or no file is there.
    bool StartPreview(const QString& path);
    // Has the working copy that StartPreview(path) would start from read meanwhile (the photo
    // chosen, its preview to start after a wait).
    void PrepareCopy(const QString& path);
    // Has the filters of a new list applied meanwhile to the copy StartPreview(path) would
    // start from once the view holds that list (the list edited, its preview to start after a
    // wait).
    void PrepareFilters(const QString& path, const QList<SFilterRecord>& next);
    void ClearFilters();
    void AddFilters(const QList<SFilterRecord>& filters);
    QList<SFilterRecord> Filters() const { return filters; }
    // Forgets the photo and the results; the placeholder shows at the next redraw. The last
    // path, zoom and pan stay, so previewing the same photo again keeps them.
    void Clear();
    void ShowPlaceholder();
    void ResetLabel();
    // Draws the visible part of the zoomed result again; false when there is none.
    bool UpdateView();
    void UpdateOverlay(bool keepGeometry, bool skipDim);
    // Fits a shown result again after the view's size or the preview switch changed.
    void Refit();
    // Zoom requests: true also when nothing had to be done, false when refused (no result on
    // screen, or this view or its linked view busy). Overlay editing keeps the fit zoom.
    bool ZoomIn();
    bool ZoomOut();
    bool ZoomToFit();
    bool ZoomTo100();
    // Drops the running preview (the render thread's cancel and abort flags).
    void CancelPreview() { thread.Cancel(); }

    // ---- what the owners read
    // A preview was started and its result (with the overlay's text or logo) is not on screen yet.
    bool IsBusy() const { return busy || overlay.IsDrawingMark(); }
    bool IsImageShown() const { return imageShown; }
    // What decides whether a zoom request does something (ZoomAvailability).
    SZoomViewState ZoomState() const { return {imageShown, busy}; }
    // Nothing has been put on the view label yet.
    bool IsNeverDrawn() const { return neverDrawn; }
    QString Path() const { return path; }
    // Owners empty the path when their photo list empties; the last path stays.
    void ClearPath() { path.clear(); }
    double Zoom() const { return zoom; }
    double FitZoom() const { return fitZoom; }
    QPoint Pan() const { return pan; }
    // Size of the full-size result on screen (0 x 0 when none), also when the picture shown
    // was made on a working copy.
    QSize ResultSize() const;
    CControlImageThread& RenderThread() { return thread; }

signals:
    // After each shown result: the zoom, rounded half up.
    void UpdateZoomPercent(int percent);
    // The view went back to its placeholder: no zoom is shown any more.
    void ZoomPercentCleared();
    // ZoomState changed: a zoom request now does something, or no longer does.
    void ZoomStateChanged();
    // After each drag step that changed the overlay's record.
    void UpdateFilterInterface(SFilterRecord settings);

public slots:
    // The render thread's result is ready: take it and draw it.
    bool Showup();
    // A document that needs Ghostscript could not be read: the notice, once per extension.
    void DisplayGSMessage(QString extension);

private slots:
    void OnNoResult(quint64 serial, int reason);
    // The visible part of a zoom is ready before its whole result: paint it.
    void ShowupPart();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CPreviewOverlay;

    double ComputeFitZoom();
    bool SetZoom(float zoom);
    void FitLabel();
    void SyncLinkedPan();
    bool HasOverlayFilter() const;
    bool HasSizeChangingFilter() const;
    bool IsOverlayEditing() const;
    // Keeps the zoom (redraw) when the user had zoomed in beyond the old fit, else re-fits.
    void RefitAfterResize();
    // Shows the result at the fit zoom of the view's present size; false while a preview runs
    // (its result is fitted again when it arrives).
    bool RequestFit();
    // The next picture for the view label (it reaches the label at the next UpdateOverlay).
    void ShowPixmap(const QPixmap& pixmap, bool isPlaceholder);
    QSize ZoomedSize() const;
    // Lets go of the result, its zoomed copy and their picture; what only they held is freed on
    // a pool thread, not on the window's (a full-size result holds hundreds of megabytes).
    void ReleasePictures();
    // Frees pictures let go of on a pool thread.
    static void ReleasePainted(QList<QImage> painted);
    double PixelRatio() const;
    // Emits ZoomStateChanged when the state differs from the one told last.
    void TellZoomState();

    CUserProfile* settings;
    CImageCache* imageCache;
    CImageManager result;           // the result (maybe of a working copy) and the photo's properties
    QSize resultFullSize;           // the size of the full-size result
    CImageManager zoomed;           // the result scaled to the zoom
    SViewPicture picture;           // zoomed, or its part around the pan, converted for painting
    // While picture is a sharper part of the same zoomed result (its exact visible area, before
    // the margin), the rougher picture with a margin shown before it: a pan beyond picture
    // takes its pixels there instead of converting on the window's thread.
    SViewPicture around;
    // While picture is the visible part of a zoom whose whole result is still made: its request
    // and the size of its zoomed copy (zoomed is still the one before).
    quint64 partSerial = 0;
    QSize partZoomedSize;
    QString resultPath;             // the photo the result was made from
    QSize photoSize;                // the size of photoSizePath, learnt from its last result
    QString photoSizePath;
    QList<SFilterRecord> filters;
    CControlImageThread thread;

    QString path;
    QString lastPath;
    QPoint pan;
    QPoint pressPosition;
    QSize viewportSize;             // device pixels

    QPixmap viewPixmap;
    QPixmap placeholder;
    QPixmap rotateCursor;
    bool viewIsPlaceholder = true;

    CControlImage* linkedView = nullptr;
    double zoom = 100;
    double requestedZoom = 0;
    double fitZoom = 0;
    bool primaryFlag = false;
    bool previewEnabled = true;
    bool imageShown = false;
    bool neverDrawn = true;
    bool busy = false;
    quint64 busySerial = 0;         // the request whose result clears the busy flag
    SZoomViewState toldZoomState;
    const bool* switchingFlag = nullptr;
    bool overlayMode = false;
    QLabel* viewLabel = nullptr;
    CPreviewOverlay overlay;
};

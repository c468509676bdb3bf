#pragma once
#include "engine/ImageManager.h"
#include "preview/ViewPicture.h"

#include <QPoint>
#include <QSize>
#include <QString>

// What a finished job leaves for the view: the result (at full size, or made on a working copy
// at Factor of it), its zoomed copy and the zoom and pan they were made with.
struct SPreviewResult
{
    CImageManager Result;
    CImageManager Zoomed;
    SViewPicture Picture;       // Zoomed (or its part around the pan) as the view paints it
    QSize FullSize;             // the size of the full-size result, which zooms refer to
    double Factor = 1;          // Result's scale against the full-size result
    QString Path;
    QPoint Pan;
    double Zoom = 0;
    double FitZoom = 0;         // the fit zoom the zoom was judged against
    bool Refitted = false;      // the zoom was fitted to a result of another size than the photo
    quint64 Serial = 0;
    // The picture shown last at the same zoom, now in the full-size pixels: the view keeps the
    // pan it may have moved since.
    bool Sharper = false;
};

// The visible part of a zoom, in its final pixels, handed over before the whole zoomed copy is
// made: the view paints it at once, and takes the whole result of the same request (Serial)
// when it follows.
struct SPreviewPart
{
    SViewPicture Picture;
    QSize ZoomedSize;           // the size of the zoomed copy the part belongs to
    QPoint Pan;
    double Zoom = 0;
    quint64 Serial = 0;
};

// The hand-over of a preview's results from its render thread to the view. The result
// published before the present one is kept until the view has taken the present one and so
// let go of it, to be freed on the render thread, not on the window's.
// Not locked itself: its owner's lock guards every call.
class CPreviewResults
{
public:
    // What a new result displaced, to be freed by the caller once it has let go of its lock:
    // the last reference to a full-size result frees hundreds of megabytes, and the window's
    // thread may be waiting for that lock.
    struct SDisplaced
    {
        SPreviewResult Published;
        CImageManager Replaced;
    };
    // Makes result and its zoomed copy, with the other fields of facts, the present result.
    SDisplaced Publish(const CImageManager& result, const CImageManager& zoomed,
                       const SPreviewResult& facts);
    // A copy of the present result; false when there is none.
    bool Take(SPreviewResult& out) const;
    // The same, for a look that is not the view's: a later result is not taken for a sharper
    // one of a picture the view holds.
    bool Peek(SPreviewResult& out) const;
    bool HasResult() const { return hasResult; }
    const SPreviewResult& Present() const { return published; }
    // Forgets the present result.
    void Clear();
    // The result the view has let go of, to be freed by the caller outside the lock; empty
    // while the view may still hold it.
    CImageManager Released();

private:
    SPreviewResult published;
    bool hasResult = false;
    CImageManager replaced;
    mutable bool resultTaken = false;
};

#include "preview/ExactVisibleArea.h"

#include "engine/visible/ImageCache.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/JpegRegion.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/visible/RegionScale.h"
#include "engine/visible/VisibleAreaRender.h"
#include "model/Utils.h"
#include "preview/DimmedBackdrop.h"
#include "preview/PreviewFilterList.h"
#include "preview/PreviewZoom.h"

#include <QList>
#include <QThread>

#include <future>
#include <optional>

namespace {

// How often the decode cache is looked at while the background decodes the photo (its parts
// are read as soon as the decode is done, while the cache copies it in).
constexpr int CachePollMs = 20;

// Full-size pixels made beyond an exact area on each side, for the zoom steps after it.
constexpr int SparePixels = 8;

// The full-size result as the view shows it: the filters' result, laid centred on the darkened
// photo when the chain has an active resize and its result fits on the photo (as the full-size
// render lays it).
struct SShown
{
    VisibleAreaPlan::SPlan Filters;
    bool Backdrop = false;
    QPoint Placed;      // where the filters' result lies on the backdrop
    QSize Size;
};

SShown ShownPlan(const SPreviewRequest& job, QSize photo)
{
    SShown shown;
    if (job.OverlayMode || photo.isEmpty())
        return shown;
    QList<SFilterRecord> active;
    for (const SFilterRecord& record : job.Filters)
        if (record.Active)
            active.append(record);
    shown.Filters = VisibleAreaPlan::Plan(active, photo);
    if (!shown.Filters.Allowed)
        return shown;
    const QSize made = shown.Filters.Result;
    shown.Backdrop = PreviewFilterList::NeedsDimmedBackdrop(job.Filters, job.OverlayMode)
                     && made.width() <= photo.width() && made.height() <= photo.height();
    shown.Placed = shown.Backdrop ? QPoint((photo.width() - made.width()) / 2, (photo.height() - made.height()) / 2)
                                  : QPoint();
    shown.Size = shown.Backdrop ? photo : made;
    return shown;
}

// The part of the filters' result that shownArea of the full-size result shows.
QRect MadeArea(const SShown& shown, const QRect& shownArea)
{
    if (!shown.Backdrop)
        return shownArea;
    return shownArea.intersected(QRect(shown.Placed, shown.Filters.Result)).translated(-shown.Placed);
}

// The part shownArea of the full-size result: the filters' part, on the darkened photo's part.
// From the decode cache, or from the photo's file (a JPEG decoded part by part) when fromFile
// holds the photo's properties.
bool ShownPart(const SPreviewRequest& job, const SShown& shown, const QRect& shownArea,
               const SImageProperties* fromFile, const std::atomic<bool>* abort, Magick::Image& part)
{
    const QRect madeArea = MadeArea(shown, shownArea);
    // The filters' result is opaque (VisibleAreaRender refuses a part that is not): where it
    // covers the whole area, the darkened photo beneath shows nowhere and is not read.
    const bool backdropShows = shown.Backdrop && madeArea.translated(shown.Placed) != shownArea;
    // The backdrop's part is read beside the filters' part: from the file, a decode of its own.
    // Without a thread to be had, it is read when asked for.
    Magick::Image photo;
    SImageProperties properties;
    std::future<bool> backdrop;
    if (backdropShows)
        backdrop = std::async(std::launch::async | std::launch::deferred, [&, kept = PhotoSnapshot::Kept()] {
            // The bytes the render's thread read, not a read of its own.
            const PhotoSnapshot::CHold hold(kept);
            return fromFile ? JpegRegion::Read(ImageInput::SafeInputPath(job.Path), shown.Filters.Photo, shownArea, photo)
                            : CIMImageCache::GetInstance()->CheckAndLoadArea(job.Path, shownArea, photo, properties);
        });
    Magick::Image made;
    if (!madeArea.isEmpty()
        && !(fromFile ? VisibleAreaRender::FromFile(job.Path, *fromFile, shown.Filters, madeArea, made, abort)
                      : VisibleAreaRender::FromCache(job.Path, shown.Filters, madeArea, made, abort)))
        return false;
    if (!backdropShows) {
        part = made;
        return true;
    }
    if (!backdrop.get() || !DimmedBackdrop::Make(photo, part))
        return false;
    if (!madeArea.isEmpty()) {
        const QPoint at = madeArea.topLeft() + shown.Placed - shownArea.topLeft();
        part.composite(made, at.x(), at.y(), Magick::OverCompositeOp);
    }
    return true;
}

// shownArea with SparePixels more on each side within the full-size result, where the filters
// make that exactly too; else shownArea.
QRect Spared(const SShown& shown, const QRect& shownArea, QSize full)
{
    const QRect spare =
        shownArea.adjusted(-SparePixels, -SparePixels, SparePixels, SparePixels).intersected(QRect(QPoint(0, 0), full));
    const QRect madeArea = MadeArea(shown, spare);
    QList<QRect> areas;
    return madeArea.isEmpty() || VisibleAreaPlan::Areas(shown.Filters, madeArea, areas) ? spare : shownArea;
}

}

namespace ExactVisibleArea {

QSize FullSize(const SPreviewRequest& job, QSize photo)
{
    const SShown shown = ShownPlan(job, photo);
    return shown.Filters.Allowed ? shown.Size : QSize();
}

SViewPicture Make(const SPreviewRequest& job, const SImageProperties& facts, QSize full, QSize zoomed, QPoint pan,
                  const QList<double>& margins, const std::function<bool()>& waiting, const std::function<bool()>& stopped,
                  const std::atomic<bool>* abort, CExactPartKeep* keep)
{
    SViewPicture made;
    const QSize photo(int(facts.Width), int(facts.Height));
    if (zoomed.isEmpty() || job.Viewport.isEmpty())
        return made;
    const SShown shown = ShownPlan(job, photo);
    // The chain must give the full-size result the view knows, and the zoomed copy must be one
    // scale of it (no halved copies in between).
    if (!shown.Filters.Allowed || shown.Size != full || PreviewZoom::HalvingsForZoom(job.Zoom, 3) > 0) {
        LogDebug("ExactVisibleArea::Make", "- the whole result: " + shown.Filters.Refusal);
        return made;
    }
    const QSize viewport = job.Viewport;
    QRect area;
    QRect shownArea;
    for (const double share : margins) {
        const int marginX = int(viewport.width() * share), marginY = int(viewport.height() * share);
        area = PreviewZoom::VisibleRect(pan, zoomed, viewport)
                   .adjusted(-marginX, -marginY, marginX, marginY)
                   .intersected(QRect(QPoint(0, 0), zoomed));
        shownArea = zoomed == full ? area : RegionScale::Support(full, zoomed, area);
        const QRect madeArea = MadeArea(shown, shownArea);
        QList<QRect> areas;
        if (!shownArea.isEmpty() && (madeArea.isEmpty() || VisibleAreaPlan::Areas(shown.Filters, madeArea, areas)))
            break;
        shownArea = QRect();
    }
    if (shownArea.isEmpty()) {
        LogDebug("ExactVisibleArea::Make", "- the whole result: the visible area needs the frame picture");
        return made;
    }
    Magick::Image part;
    if (!keep || !keep->Cut(job, full, shownArea, part)) {
        // A JPEG whose parts decode on their own is read from its file while the whole photo is
        // still being decoded (a fifth of the time at 50 MP); others wait for the decode cache.
        // The check, the header and every part decoded come from one read of the file.
        std::optional<PhotoSnapshot::CHold> hold;
        hold.emplace();
        CIMImageCache* cache = CIMImageCache::GetInstance();
        const bool fromFile = !cache->HasAreas(job.Path) && JpegRegion::Decodable(ImageInput::SafeInputPath(job.Path), photo);
        // The decode cache's copy needs none of it.
        if (!fromFile)
            hold.reset();
        while (!fromFile && !cache->HasAreas(job.Path)) {
            if (stopped() || !waiting())
                return made;
            QThread::msleep(CachePollMs);
        }
        // Kept with a few pixels to spare: a step back to this zoom may land its pan a pixel
        // away, and still finds its area in the part kept.
        const QRect spare = keep ? Spared(shown, shownArea, full) : shownArea;
        if (stopped() || !ShownPart(job, shown, spare, fromFile ? &facts : nullptr, abort, part) || stopped())
            return made;
        if (keep)
            keep->Keep(job, full, spare, part);
        if (spare != shownArea) {
            part.crop(Magick::Geometry(size_t(shownArea.width()), size_t(shownArea.height()), shownArea.x() - spare.x(),
                                       shownArea.y() - spare.y()));
            part.page(Magick::Geometry(0, 0, 0, 0));
        }
    }
    if (zoomed != full) {
        Magick::Image scaled;
        if (!RegionScale::Scale(part, shownArea.topLeft(), full, zoomed, area, scaled))
            return made;
        part = scaled;
    }
    // A result that is not opaque is laid on a checkerboard: the whole way.
    if (part.matte() && !part.isOpaque())
        return made;
    made.Picture = ViewPicture::Convert(part, QRect(0, 0, area.width(), area.height()));
    if (!made.Picture.isNull())
        made.Area = area;
    return made;
}

} // namespace ExactVisibleArea

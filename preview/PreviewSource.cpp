#include "preview/PreviewSource.h"

#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterWork.h"
#include "engine/frames/FrameDrawing.h"
#include "preview/PreviewZoom.h"
#include "preview/UnreadablePhotos.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"

#include <algorithm>

namespace PreviewSource {

namespace {

// A copy made for the fit of a result known ahead is this much larger: the result made on it
// is that size give or take the rounding of its sides, and a copy too small renders again.
constexpr double ResultFitMargin = 1.02;

// The full-size result's size, where it is known before the filters run: every active record
// keeps the size or is a picture or vintage frame of a fixed style. Else empty.
QSize ResultAhead(const QList<SFilterRecord>& filters, QSize photoSize)
{
    QSize size = photoSize;
    for (const SFilterRecord& record : filters) {
        if (!record.Active)
            continue;
        const CFilterWork* work = FilterRegistry::Find(record.Id);
        if (!work)
            return QSize();
        if (record.Id == FilterId::PictureFrame)
            size = FrameDrawing::LaidAroundSize(record, FrameStyles::EKind::Picture, FrameStyles::PictureRatios, size);
        else if (record.Id == FilterId::VintageFrame)
            size = FrameDrawing::LaidAroundSize(record, FrameStyles::EKind::Vintage, FrameStyles::VintageRatios, size);
        else if (work->ChangesSize())
            return QSize();
        if (size.isEmpty())
            return QSize();
    }
    return size;
}

}

QSize CopySize(const QString& path, const QList<SFilterRecord>& filters, double zoom,
               QSize viewport, double atLeast, QSize& photoSize, bool refits)
{
    if (!WorkingCopy::IsScalable(filters))
        return QSize();
    photoSize = CWorkingCopyCache::GetInstance()->PhotoSize(path);
    const double fit = PreviewZoom::FitZoom(viewport, photoSize);
    double shown = zoom > 0 ? zoom : fit;
    if (refits) {
        // A result known ahead needs only its own fit; any other, no smaller than the photo,
        // fits within the photo's fit.
        const QSize result = ResultAhead(filters, photoSize);
        shown = result.isEmpty() ? std::max(shown, fit)
                                 : std::min(fit, PreviewZoom::FitZoom(viewport, result) * ResultFitMargin);
    }
    return WorkingCopy::CopySize(photoSize, std::max(shown, atLeast));
}

namespace {

// The copy from the shared cache, else read and kept there.
bool CachedCopy(const QString& path, QSize copySize, CImageManager& copy)
{
    CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
    if (copies->Find(path, copySize, copy))
        return true;
    // A larger copy another view keeps (the photo's fit) scales down in some tens of
    // milliseconds, where a read decodes the photo again (several tenths of a second for 50 MP).
    // Not kept: it would push a photo's copy out.
    if (copies->FindLarger(path, copySize, copy) && WorkingCopy::ScaleDown(copy, copySize))
        return true;
    // A copy of more than half the photo's sides decodes it whole: the decode cache holds it
    // already when a full-size render read it.
    const QSize photo = copies->PhotoSize(path);
    const bool whole = photo.isEmpty() || copySize.width() * 2 > photo.width() || copySize.height() * 2 > photo.height();
    if (!(whole && WorkingCopy::ReadDecoded(path, copySize, copy)) && !WorkingCopy::Read(path, copySize, copy))
        return false;
    copies->Store(path, copySize, copy);
    return true;
}

}

bool ReadWorkingCopy(const QString& path, QSize copySize, CImageManager& engine,
                     CProgressReceiver* receiver)
{
    CImageManager copy;
    if (!CachedCopy(path, copySize, copy))
        return false;
    // The engine's filters keep their loaded pictures (frames, masks) from render to render,
    // and its abort flag is the running operation's, not the copy's.
    const CImageFilters loaded = engine.Filters();
    const bool abort = engine.Status().Abort;
    engine = copy;
    engine.Filters() = loaded;
    engine.Status().Abort = abort;
    engine.SetPreviewMode(true);
    engine.SetProgressReceiver(receiver);
    return true;
}

bool PrepareCopy(const QString& path, const QList<SFilterRecord>& filters, QSize viewport)
{
    if (UnreadablePhotos::IsUnchanged(path))
        return false;
    QSize photoSize;
    const QSize copySize = CopySize(path, filters, 0, viewport, 0, photoSize);
    CImageManager copy;
    return !copySize.isEmpty() && CachedCopy(path, copySize, copy);
}

}

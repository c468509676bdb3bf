#include "preview/PreviewSource.h"

#include "preview/PreviewZoom.h"
#include "preview/UnreadablePhotos.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"

#include <algorithm>

namespace PreviewSource {

QSize CopySize(const QString& path, const QList<SFilterRecord>& filters, double zoom,
               QSize viewport, double atLeast, QSize& photoSize, bool refits)
{
    if (!WorkingCopy::IsScalable(filters))
        return QSize();
    photoSize = CWorkingCopyCache::GetInstance()->PhotoSize(path);
    const double fit = PreviewZoom::FitZoom(viewport, photoSize);
    double shown = zoom > 0 ? zoom : fit;
    if (refits)
        shown = std::max(shown, fit);
    return WorkingCopy::CopySize(photoSize, std::max(shown, atLeast));
}

namespace {

// The copy from the shared cache, else read and kept there.
bool CachedCopy(const QString& path, QSize copySize, CImageManager& copy)
{
    CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
    if (copies->Find(path, copySize, copy))
        return true;
    if (!WorkingCopy::Read(path, copySize, copy))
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
    // The engine's filters keep their loaded pictures (frames, masks) from render to render.
    const CImageFilters loaded = engine.Filters();
    engine = copy;
    engine.Filters() = loaded;
    engine.SetPreviewMode(true);
    engine.SetProgressReceiver(receiver);
    return true;
}

void PrepareCopy(const QString& path, const QList<SFilterRecord>& filters, QSize viewport)
{
    if (UnreadablePhotos::IsUnchanged(path))
        return;
    QSize photoSize;
    const QSize copySize = CopySize(path, filters, 0, viewport, 0, photoSize);
    CImageManager copy;
    if (!copySize.isEmpty())
        CachedCopy(path, copySize, copy);
}

}

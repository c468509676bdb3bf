#include "preview/PreviewSource.h"

#include "preview/PreviewZoom.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"

#include <algorithm>

namespace PreviewSource {

QSize CopySize(const QString& path, const QList<SFilterRecord>& filters, double zoom,
               QSize viewport, double atLeast, QSize& photoSize)
{
    if (!WorkingCopy::IsScalable(filters))
        return QSize();
    photoSize = CWorkingCopyCache::GetInstance()->PhotoSize(path);
    const double shown = zoom > 0 ? zoom : PreviewZoom::FitZoom(viewport, photoSize);
    return WorkingCopy::CopySize(photoSize, std::max(shown, atLeast));
}

bool ReadWorkingCopy(const QString& path, QSize copySize, CImageManager& engine,
                     CProgressReceiver* receiver)
{
    CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
    CImageManager copy;
    if (!copies->Find(path, copySize, copy)) {
        if (!WorkingCopy::Read(path, copySize, copy))
            return false;
        copies->Store(path, copySize, copy);
    }
    // The engine's filters keep their loaded pictures (frames, masks) from render to render.
    const CImageFilters loaded = engine.Filters();
    engine = copy;
    engine.Filters() = loaded;
    engine.SetPreviewMode(true);
    engine.SetProgressReceiver(receiver);
    return true;
}

}

#include "preview/ExactPartKeep.h"

#include "model/Utils.h"
#include "preview/FilterStages.h"

namespace {

bool SameFilters(const QList<SFilterRecord>& a, const QList<SFilterRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!CFilterStages::SameRecord(a.at(i), b.at(i)))
            return false;
    return true;
}

}

bool CExactPartKeep::Holds(const SPreviewRequest& job, QSize full, const QRect& area) const
{
    return picture.isValid() && !job.OverlayMode && job.Path == path && full == fullSize && kept.contains(area)
           && SameFilters(job.Filters, filters);
}

void CExactPartKeep::Keep(const SPreviewRequest& job, QSize full, const QRect& area, const Magick::Image& part)
{
    if (job.OverlayMode || area.isEmpty() || int(part.columns()) != area.width() || int(part.rows()) != area.height())
        return;
    Magick::Image displaced;
    QMutexLocker locker(&lock);
    if (Holds(job, full, area))
        return;
    displaced = picture;
    path = job.Path;
    filters = job.Filters;
    fullSize = full;
    kept = area;
    picture = part;
}

bool CExactPartKeep::Cut(const SPreviewRequest& job, QSize full, const QRect& area, Magick::Image& out) const
{
    Magick::Image whole;
    QRect at;
    {
        QMutexLocker locker(&lock);
        if (!Holds(job, full, area))
            return false;
        whole = picture;
        at = kept;
    }
    try {
        out = whole;
        out.crop(Magick::Geometry(size_t(area.width()), size_t(area.height()), area.x() - at.x(), area.y() - at.y()));
        out.page(Magick::Geometry(0, 0, 0, 0));
    } catch (const std::exception& e) {
        LogDebug("CExactPartKeep::Cut", QString("! ") + e.what());
        return false;
    }
    return int(out.columns()) == area.width() && int(out.rows()) == area.height();
}

void CExactPartKeep::Clear()
{
    Magick::Image displaced;
    QMutexLocker locker(&lock);
    displaced = picture;
    picture = Magick::Image();
    kept = QRect();
    path.clear();
    filters.clear();
}

#include "preview/FilterStages.h"

#include <algorithm>
#include <iterator>

#include "preview/WorkingCopy.h"

#include <magick/monitor.h>

namespace {

// A kept picture owns its pixels (no later filter can change them through a shared image) and
// reports to nobody until a render takes it up again.
Magick::Image OwnCopy(const Magick::Image& image)
{
    Magick::Image own(image);
    if (own.isValid()) {
        own.modifyImage();
        MagickCore::SetImageProgressMonitor(own.image(), nullptr, nullptr);
    }
    MagickCore::SetImageInfoProgressMonitor(own.imageInfo(), nullptr, nullptr);
    return own;
}

}

bool CFilterStages::SameRecord(const SFilterRecord& a, const SFilterRecord& b)
{
    if (a.Id != b.Id || a.Active != b.Active || a.ValueCount != b.ValueCount
        || a.TextCount != b.TextCount)
        return false;
    if (!std::equal(std::begin(a.Values), std::end(a.Values), std::begin(b.Values)))
        return false;
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i) {
        if (a.Texts[i] != b.Texts[i])
            return false;
    }
    return true;
}

int CFilterStages::Longest(const QString& path, QSize copySize, const QList<SFilterRecord>& active,
                           CImageManager& into) const
{
    if (path != keptPath || copySize != keptSize)
        return 0;
    int count = 0;
    while (count < results.size() && count < active.size()
           && SameRecord(records.at(count), active.at(count)))
        ++count;
    if (count > 0) {
        // The abort flag is the running operation's: the kept stage brings none of its own.
        const bool abort = into.Status().Abort;
        into = results.at(count - 1);
        into.Status().Abort = abort;
    }
    return count;
}

void CFilterStages::Keep(const QString& path, QSize copySize, const QList<SFilterRecord>& active,
                         int count, const CImageManager& after)
{
    if (path != keptPath || copySize != keptSize) {
        Clear();
        keptPath = path;
        keptSize = copySize;
    }
    // Only a stage that follows the kept ones of the same records is kept.
    int agree = 0;
    while (agree < results.size() && agree < count - 1 && SameRecord(records.at(agree), active.at(agree)))
        ++agree;
    if (agree != count - 1 || count > MaxStages)
        return;
    for (int i = 0; i < count; ++i) {
        if (WorkingCopy::IsRandom(active.at(i)))
            return;
    }
    while (results.size() >= count) {
        results.removeLast();
        records.removeLast();
    }
    records.append(active.at(count - 1));
    CImageManager kept = after;
    kept.SetPreviewMode(false);
    kept.SetProgressReceiver(nullptr);
    kept.Status().Abort = false;
    kept.SetImage(OwnCopy(after.Image()));
    results.append(kept);
}

void CFilterStages::Clear()
{
    keptPath.clear();
    keptSize = QSize();
    records.clear();
    results.clear();
}

QSize CFilterStages::KeptSize(const QString& path) const
{
    return path == keptPath && !results.isEmpty() ? keptSize : QSize();
}

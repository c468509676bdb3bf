#include "preview/ZoomedCopy.h"

#include "engine/visible/BandedScale.h"
#include "model/Rounding.h"
#include "model/Utils.h"
#include "preview/PreviewZoom.h"

#include <algorithm>
#include <magick/monitor.h>

namespace {

// Halved copies kept for zoom steps: down to an eighth of the result's sides.
constexpr int MaxHalvings = 3;

// A kept copy reports to nobody: its monitor's client data is the status of the object that
// made it, which may be gone when the copy is next scaled.
void DetachProgressMonitor(Magick::Image& image)
{
    MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), nullptr, nullptr);
    if (image.isValid()) {
        image.modifyImage();
        MagickCore::SetImageProgressMonitor(image.image(), nullptr, nullptr);
    }
}

}

CZoomedCopy::CZoomedCopy()
{
    zoomed.SetPreviewMode(true);
}

QSize CZoomedCopy::Size() const
{
    return QSize(int(zoomed.Image().columns()), int(zoomed.Image().rows()));
}

QSize CZoomedCopy::SizeFor(QSize full, double zoom)
{
    return QSize(RoundHalfUp(double(full.width()) * zoom / 100.0), RoundHalfUp(double(full.height()) * zoom / 100.0));
}

bool CZoomedCopy::Make(const CImageManager& source, QSize full, double zoom, bool useHalves)
{
    if (!source.Image().isValid())
        return false;
    zoomed = source;
    // The size always follows the full-size result, whichever copy is scaled.
    const QSize size = SizeFor(full, zoom);
    // Halving applies to a full-size result only: a working copy is about the zoomed size.
    const bool atFullSize = int(source.Image().columns()) == full.width()
                            && int(source.Image().rows()) == full.height();
    const int times = useHalves && atFullSize ? PreviewZoom::HalvingsForZoom(zoom, MaxHalvings) : 0;
    if (times > 0) {
        try {
            zoomed.SetImage(Halved(source.Image(), times));
        } catch (const std::exception& e) {
            LogDebug("CZoomedCopy::Make", QString("! ") + e.what());
            zoomed = source;
        }
    }
    // ImageMagick scales on one thread: a second and more for a copy scaled up to 50 MP. The
    // same pixels come in bands side by side.
    return BandedScale::Scale(zoomed.Image(), size, BandedScale::ThreadsBesideWindow());
}

Magick::Image CZoomedCopy::Halved(const Magick::Image& full, int times)
{
    while (halves.size() < times) {
        const Magick::Image& from = halves.isEmpty() ? full : halves.last();
        if (from.columns() < 2 || from.rows() < 2)
            break;
        Magick::Image half(from);
        if (!BandedScale::Scale(half, QSize(int(from.columns() + 1) / 2, int(from.rows() + 1) / 2),
                                BandedScale::ThreadsBesideWindow()))
            break;
        // The copy outlives this request: its monitor would point at the status of the zoom
        // that made it, gone by the next step.
        DetachProgressMonitor(half);
        halves.append(half);
    }
    const int available = int(std::min<qsizetype>(times, halves.size()));
    return available > 0 ? halves.at(available - 1) : full;
}

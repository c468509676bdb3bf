#include "engine/memory/PixelLimits.h"

#include <QByteArray>

#include <Magick++.h>
#include <magick/resource_.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PixelLimits {

qint64 PhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return qint64(pages) * qint64(pageSize);
}

qint64 MemoryBudget()
{
    const qint64 half = PhysicalMemory() / 2;
    const auto limit = MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource);
    const qint64 magick = limit > MagickCore::MagickSizeType(std::numeric_limits<qint64>::max())
                              ? std::numeric_limits<qint64>::max()
                              : qint64(limit);
    const qint64 budget = half <= 0 ? magick : std::min(half, magick);
    bool ok = false;
    const qint64 mib = qgetenv(BudgetVariable).toLongLong(&ok);
    if (ok && mib >= 0 && mib < (budget >> 20))
        return mib << 20;
    return budget;
}

qint64 AreaForBudget(qint64 budget, qint64 policyArea)
{
    // A filter keeps the photo while it makes its result: both must fit.
    const qint64 area = std::max<qint64>(budget, 0) / (2 * BytesPerPixel);
    return policyArea > 0 ? std::min(area, policyArea) : area;
}

namespace {
qint64 Limit(MagickCore::ResourceType type)
{
    const auto limit = MagickCore::GetMagickResourceLimit(type);
    return limit > MagickCore::MagickSizeType(std::numeric_limits<qint64>::max())
               ? std::numeric_limits<qint64>::max()
               : qint64(limit);
}
}

qint64 MaxArea()
{
    return Limit(MagickCore::AreaResource);
}

qint64 MaxSide()
{
    return std::min(Limit(MagickCore::WidthResource), Limit(MagickCore::HeightResource));
}

qint64 PictureBytes(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const qint64 most = std::numeric_limits<qint64>::max();
    if (width > most / height || width * height > most / BytesPerPixel)
        return most;
    return width * height * BytesPerPixel;
}

bool WithinLimits(double width, double height)
{
    const double side = double(MaxSide());
    return width <= side && height <= side && width * height <= double(MaxArea());
}

qint64 MaxOverlayArea()
{
    return MaxArea() / 2;
}

bool OverlayWithinLimits(double width, double height)
{
    const double side = double(MaxSide());
    return width <= side && height <= side && width * height <= double(MaxOverlayArea());
}

}

#pragma once
#include <Magick++.h>
#include <QString>

// Reads the picture files laid over a photo (a logo, a mask) through a one-entry cache.
namespace OverlayFile {

// Reads path through the cache (exact path comparison), switches its alpha on and, with
// applyOpacity, lowers every alpha by trunc(percent × 255 / 100). False when the file is
// missing, not a regular file, too large or unreadable; cache and out are then as they were.
bool Load(Magick::Image& cache, Magick::Image& out, QString& cacheKey, const QString& path,
          bool applyOpacity, float opacityPercent);

} // namespace OverlayFile

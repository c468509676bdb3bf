#pragma once
#include <QtGlobal>

// How many pixels a picture may have, and how much memory pixels may take.
//
// ImageMagick keeps every pixel in 16 bits a channel. Our policy gives it no disk cache at all:
// a picture that does not fit in memory is refused at once instead of being written to disk
// at a fraction of the speed (and filling the disk). The engine checks the same limits before
// it decodes a photo or makes a filter's result, so that such work fails with a clear trace
// line before anything is allocated.
namespace PixelLimits {

// Bytes of one pixel in ImageMagick's pixel cache: red, green, blue and opacity, 16 bits each
// (CMYK adds 2 bytes for black).
constexpr qint64 BytesPerPixel = 8;

// The machine's physical memory in bytes.
qint64 PhysicalMemory();

// The pixel memory the program may use: half the physical memory, within ImageMagick's memory
// limit. The environment variable GLIMMERSET_PIXEL_BUDGET_MB may lower it (never raise it), for
// a machine shared with other work.
constexpr const char* BudgetVariable = "GLIMMERSET_PIXEL_BUDGET_MB";
qint64 MemoryBudget();

// The most pixels one picture may have: room for a photo and one filter result of that size
// within the budget, and within the area limit of our ImageMagick policy. MagickSetup gives
// this to ImageMagick as its area limit, so ImageMagick refuses the same pictures.
qint64 AreaForBudget(qint64 budget, qint64 policyArea);

// ImageMagick's limits as they are in force: area, width and height.
qint64 MaxArea();
qint64 MaxSide();

// Bytes of pixel cache for a picture of width × height (0 for an empty one); saturates
// instead of overflowing.
qint64 PictureBytes(qint64 width, qint64 height);

// Whether a picture of width × height is within the side limits and its area within the area
// limit. Sides may be any value, also absurd ones; not a number is not within.
bool WithinLimits(double width, double height);

// The most pixels an overlay picture (a text or logo before it is laid on the photo) may have:
// it is painted in 32-bit pictures and held in several of them at once, then handed to
// ImageMagick, so it may take half the area of a photo.
qint64 MaxOverlayArea();
bool OverlayWithinLimits(double width, double height);

}

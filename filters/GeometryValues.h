#pragma once
#include "model/FilterDescription.h"

#include <QtGlobal>

// The numbers behind the rotate, crop, resize, border, shadow, raise and frame settings pages,
// apart from the widgets: stored values to control values, defaults that depend on the preview
// photo, unit switches and links. A photo size of 0 means the preview photo could not be read.
namespace GeometryValues {

// --- stored values (integers, colours and boxes: filters/FilterValues.h) ---------------------

// A stored number as a finite double held inside [low, high]; NaN gives low.
double Clamped(double value, double low, double high);

// --- angles --------------------------------------------------------------------------------

// An angle of the dial and spin box pair: any whole number folded into 0..359 (360 gives 0,
// -1 gives 359).
int WrappedDegrees(int degrees);
// The quarter-turn buttons: left goes to the quarter turn before the angle (0 gives 270, 45
// gives 0), right to the one after it (45 gives 90, 270 gives 0).
int QuarterTurnLeft(int degrees);
int QuarterTurnRight(int degrees);

// --- unit switches -------------------------------------------------------------------------

constexpr double MaxSize = FilterDescription::MaxLength;

// A number in percent of a photo side turned into pixels (rounded half up), and back (not
// rounded). A side of 0 converts nothing: the number is kept, so a switch never divides by 0.
double PercentToPixels(double percent, qint64 side);
double PixelsToPercent(double pixels, qint64 side);

// --- crop ----------------------------------------------------------------------------------

struct SCropRect
{
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    int Unit = 0;  // 0 pixels, 1 percent
};
// A new crop: the description's default rectangle in percent (15 % in from the top-left
// corner, 70 % of each side) in pixels of the preview photo; without a readable photo the
// rectangle in percent, so the filter still crops.
SCropRect CropDefaults(qint64 width, qint64 height);
// The smallest width and height a crop or resize may ask for in a unit: one pixel, or 0.01 %.
double MinimumSize(int unit);

// --- resize --------------------------------------------------------------------------------

struct SResizeSize
{
    double Width = 0;
    double Height = 0;
    int Unit = 0;
};
// A new resize: the description's default size in percent (70 %) in pixels of the preview
// photo; without a readable photo that size in percent.
SResizeSize ResizeDefaults(qint64 width, qint64 height);
// Largest pixel value of one side: ten times the photo's side, at most 30000, and 30000 when
// the photo is unknown. `stored` is the value being shown: the range never drops below it, so
// opening a filter on a small photo keeps a larger stored size.
double ResizePixelMaximum(qint64 side, double stored = 0);
// The stored size fitted to the preview photo's orientation: the larger asked side goes to the
// photo's longer side (the other side follows the photo's aspect ratio); a square or unknown
// photo gets the larger side on both.
SResizeSize ResizeOrientationFit(double width, double height, qint64 photoWidth, qint64 photoHeight);
// The linked side when one side is typed with the aspect kept: in pixels the other side follows
// the photo's aspect (rounded half up; 1 when the photo is unknown), in percent it is equal.
double ResizeLinkedHeight(double width, int unit, qint64 photoWidth, qint64 photoHeight);
double ResizeLinkedWidth(double height, int unit, qint64 photoWidth, qint64 photoHeight);

// --- border --------------------------------------------------------------------------------

// One side of the simple border in the other unit, as a whole number: percent of the photo
// side to pixels or back, rounded half up; a side of 0 keeps the number.
int BorderSideInUnit(int number, int toUnit, qint64 side);

}

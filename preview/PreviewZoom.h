#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

// The arithmetic of the preview's zoom and pan, apart from any widget. Zooms are percentages of
// the full-size result in device pixels (100: one image pixel per screen pixel); sizes and pans
// are in device pixels of the zoomed result unless a name says otherwise.
namespace PreviewZoom {

// Largest zoom the view goes to; zooming in stops here.
constexpr double MaximumZoom = 100.0;
// One zoom step in or out multiplies or divides by this.
constexpr double ZoomStep = 1.5;

// Whole part plus 1 when the fraction is at least 0.5; negative values are truncated. Values
// outside the int range (and NaN) are held inside it, so a bad size never becomes UB.
int RoundHalfUp(double value);
// Rounded half away from zero (-0.5 gives -1), held inside the int range.
int RoundHalfAway(double value);

// A widget's size in device pixels, each side rounded half up.
QSize DeviceSize(QSize logical, double devicePixelRatio);

// The zoom at which reference fits the viewport: width-bound unless the height then overflows.
// 0 while either size has an empty side. Not limited to 100: a small photo fits above it.
double FitZoom(QSize viewport, QSize reference);

// Zooming in and out by one step (single precision, as the zoom requests hand it on).
float ZoomInStep(double zoom);
float ZoomOutStep(double zoom, double fitZoom);

// The pan held inside the zoomed result: first at most zoomed - viewport, then at least 0.
QPoint ClampPan(QPoint pan, QSize zoomed, QSize viewport);

// The part of the zoomed result that the viewport shows.
QRect VisibleRect(QPoint pan, QSize zoomed, QSize viewport);

// The pan that keeps the viewport's centre on the same spot of the photo after a rescale from
// previous to zoomed. At or below the fit zoom the photo is centred. May leave the zoomed
// result; drawing clamps it.
QPoint RecentredPan(QPoint pan, QSize previous, QSize zoomed, QSize viewport, double zoom,
                    double fitZoom);

// Mouse movement from the (truncated) press position to an event position, in logical pixels,
// turned into device pixels, each axis rounded half away from zero.
QPoint DragDelta(QPoint from, QPointF to, double devicePixelRatio);

// The pan a linked view takes from this one: the same pan when both results have the same
// size, else scaled by linked / this per axis (rounded half up).
QPoint LinkedPan(QPoint pan, QSize thisResult, QSize linkedResult);

// How many times the full-size result may be halved before it is scaled to zoom, so that a zoom
// step scales a smaller copy: the copy stays at least as large as the zoomed result. 0 at or above
// 50 %, at most maxHalvings; 0 for a zoom that is no positive number.
int HalvingsForZoom(double zoom, int maxHalvings);

// A mouse position truncated to whole logical pixels (not rounded, as QPointF::toPoint does).
QPoint Truncated(QPointF position);

}

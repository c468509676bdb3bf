#pragma once
#include "engine/ImageManager.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QSize>
#include <QString>

class CProgressReceiver;

// How a preview render picks its picture: a working copy of about the size shown, or the
// full-size photo. Widget-free.
namespace PreviewSource {

// The size of the working copy for a photo shown at zoom (0: its fit in viewport), of at
// least zoom atLeast; empty when the full-size photo is to be filtered: a filter's lengths
// cannot be scaled to a copy, or the zoom needs most of the photo's pixels. A mark, crop or
// resize edited on the photo is shown on a copy too: the overlay measures the full-size facts
// the copy carries. photoSize is set to the photo's size, from the shared cache, when the copy
// is weighed. refits: the result is fitted to the view anew (a frame, border, shadow or turn
// changes its size): the copy holds at least the photo's fit, which is enough for the fit of
// any result no smaller than the photo, so that the render need not run again on a larger
// copy, and it is the copy the photo's other views of that size use.
QSize CopySize(const QString& path, const QList<SFilterRecord>& filters, double zoom,
               QSize viewport, double atLeast, QSize& photoSize, bool refits = false);

// Puts the working copy of the photo at copySize into engine (from the shared cache, else
// read), keeping the pictures engine's filters have loaded; false when it cannot be made.
bool ReadWorkingCopy(const QString& path, QSize copySize, CImageManager& engine,
                     CProgressReceiver* receiver);

// Reads into the shared cache the working copy a render of path at the fit of viewport starts
// from, unless it is kept there already or the photo is filtered at full size. False when
// there is no copy: filtered at full size, unreadable.
bool PrepareCopy(const QString& path, const QList<SFilterRecord>& filters, QSize viewport);

}

#pragma once
#include "engine/ImageManager.h"

#include <QList>
#include <QSize>

// A preview result scaled to the zoom shown. Zoom steps on a full-size result scale the
// smallest halved copy of it that is still at least as large as the zoomed picture, so steps
// after the first never touch the full size; the halved copies are kept until the next render.
// Render thread only.
class CZoomedCopy
{
public:
    CZoomedCopy();

    // Scales source by zoom (a percentage of full, the full-size result's size); false when
    // there is nothing to scale or scaling fails. Not stopped on the way: made in bands side by
    // side, it takes a few tenths of a second at most.
    bool Make(const CImageManager& source, QSize full, double zoom, bool useHalves);
    // The size Make gives a full-size result of size full at zoom.
    static QSize SizeFor(QSize full, double zoom);
    // The last zoomed picture and its size.
    const CImageManager& Zoomed() const { return zoomed; }
    QSize Size() const;
    // Lets go of the zoomed picture (the published result keeps its own reference).
    void Reset() { zoomed.Reset(); }
    // Forgets the halved copies: a new result is on its way.
    void DropHalves() { halves.clear(); }

private:
    // The full-size result halved times times (fewer when it gets too small), made on first use.
    Magick::Image Halved(const Magick::Image& full, int times);

    CImageManager zoomed;
    QList<Magick::Image> halves;    // the result halved once, twice, ...
};

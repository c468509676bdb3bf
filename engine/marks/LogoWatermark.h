#pragma once
#include "model/FilterRecord.h"

#include <Magick++.h>
#include <QImage>
#include <QRect>
#include <QString>

// Draws a Logo record (1010) into a picture and works out where it goes. The logo file is
// read through its owner's one-entry cache.
class CLogoWatermark
{
public:
    CLogoWatermark(Magick::Image& logoCache, QString& logoCacheKey);

    // The picture of record's logo file (text 0) and its placement in the area, scaled by
    // scale and moved by the shift; with highDensity it is drawn for the screen's pixel ratio.
    // A logo that cannot be loaded leaves a null picture.
    void Render(QImage& picture, QRect& placement, const SFilterRecord& record, int areaWidth,
                int areaHeight, double scale, int xShift, int yShift, bool highDensity);

private:
    Magick::Image& LogoCache;
    QString& LogoCacheKey;
};

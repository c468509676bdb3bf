#pragma once
#include "model/FilterRecord.h"

#include <Magick++.h>
#include <QRect>
#include <QSize>

// Where the preview draws the boxes a person drags on the photo: the crop frame and the
// photo resized as the Resize record will resize it.
namespace PreviewGeometry {

// The crop frame of a Crop record in display coordinates.
QRect CropRect(const SFilterRecord& record, int areaWidth, int areaHeight, double scale);

// Scales the display image to the size the Resize record gives the photo (the filter's own
// rule, at the display's scale) and returns where to draw it, centred in the area. Writes the
// box the rule settled on (in the record's unit) back into the record's width and height.
QRect ResizeRect(const Magick::Image& photo, Magick::Image& display, SFilterRecord& record,
                 int areaWidth, int areaHeight, double scale);
// The same for a photo of photoSize (the full-size photo a working copy stands for).
QRect ResizeRect(QSize photoSize, Magick::Image& display, SFilterRecord& record, int areaWidth,
                 int areaHeight, double scale);

} // namespace PreviewGeometry

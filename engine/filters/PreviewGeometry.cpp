#include "engine/filters/PreviewGeometry.h"

#include "engine/filters/FilterGeometry.h"
#include "engine/marks/ScreenRatio.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"

#include <cmath>

namespace PreviewGeometry {

QRect CropRect(const SFilterRecord& record, int areaWidth, int areaHeight, double scale)
{
    const SCropValues crop = SCropValues::Read(record);
    double left = crop.Left;
    double top = crop.Top;
    double width = crop.Width;
    double height = crop.Height;
    if (crop.Unit == 1) {
        // Percentages already refer to the displayed size.
        left = areaWidth * left / 100;
        top = areaHeight * top / 100;
        width = areaWidth * width / 100;
        height = areaHeight * height / 100;
        scale = 1;
    }
    return QRect(RoundHalfUp(scale * left), RoundHalfUp(scale * top),
                 TruncateTowardZero(scale * width), TruncateTowardZero(scale * height));
}

QRect ResizeRect(const Magick::Image& photo, Magick::Image& display, SFilterRecord& record,
                 int areaWidth, int areaHeight, double scale)
{
    return ResizeRect(QSize(int(photo.columns()), int(photo.rows())), display, record, areaWidth,
                      areaHeight, scale);
}

QRect ResizeRect(QSize photoSize, Magick::Image& display, SFilterRecord& record, int areaWidth,
                 int areaHeight, double scale)
{
    const double q = ScreenPixelRatio();
    // The frame shows what the batch will make of the photo: the filter's own size rule, at
    // the display's scale. A photo with a zero side is taken at the displayed size.
    int photoWidth = photoSize.width();
    int photoHeight = photoSize.height();
    if ((photoWidth <= 0 || photoHeight <= 0) && scale > 0) {
        photoWidth = TruncateTowardZero(areaWidth / scale);
        photoHeight = TruncateTowardZero(areaHeight / scale);
    }
    const FilterGeometry::SResizePlan plan = FilterGeometry::ResizePlan(record, photoWidth, photoHeight);
    // The preview's resize frame keeps dragging from what the rule settled.
    SResizeValues settled = SResizeValues::Read(record);
    settled.Width = plan.BoxWidth;
    settled.Height = plan.BoxHeight;
    settled.Write(record);

    // Skipped (do not enlarge) or unknown: the frame spans the displayed photo.
    const QSize result = plan.Size.isEmpty() ? QSize(photoWidth, photoHeight) : plan.Size;
    int rw = std::max(1, RoundHalfUp(result.width() * scale));
    int rh = std::max(1, RoundHalfUp(result.height() * scale));
    if (q > 1) {
        rw = TruncateTowardZero(rw * q);
        rh = TruncateTowardZero(rh * q);
    }
    display.scale(Magick::Geometry(QString::asprintf("%dx%d!", rw, rh).toStdString()));

    int width = int(display.columns());
    int height = int(display.rows());
    if (q > 1) {
        width = TruncateTowardZero(width / q);
        height = TruncateTowardZero(height / q);
    }
    const int x = areaWidth > width ? RoundHalfUp((areaWidth - width) / 2.0) : 0;
    const int y = areaHeight > height ? RoundHalfUp((areaHeight - height) / 2.0) : 0;
    return QRect(x, y, width, height);
}

} // namespace PreviewGeometry

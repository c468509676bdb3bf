#include "engine/marks/LogoWatermark.h"

#include "engine/formats/ImageConversions.h"
#include "engine/marks/OverlayEffects.h"
#include "engine/marks/OverlayFile.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/marks/ScreenRatio.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"

#include <algorithm>
#include <cmath>

CLogoWatermark::CLogoWatermark(Magick::Image& logoCache, QString& logoCacheKey)
    : LogoCache(logoCache), LogoCacheKey(logoCacheKey)
{
}

void CLogoWatermark::Render(QImage& picture, QRect& placement, const SFilterRecord& record,
                            int areaWidth, int areaHeight, double scale, int xShift, int yShift,
                            bool highDensity)
{
    picture = QImage();
    placement = QRect();
    const SLogoValues values = SLogoValues::Read(record);

    // A logo that cannot be loaded leaves an empty picture; the caller fails the filter.
    Magick::Image logo;
    OverlayFile::Load(LogoCache, logo, LogoCacheKey, values.File, true, float(values.Transparency));
    QImage result = MagickImageToQImage(logo);
    if (result.isNull())
        return;

    // Sizes below 1 % would leave nothing to draw.
    result = OverlayEffects::Scale(result, std::max(1, TruncateTowardZero(values.Scale)));
    if (result.isNull())
        return;
    result = OverlayEffects::AddOutline(values.Outline != 0, result, TruncateTowardZero(values.OutlineWidth),
                                        OverlayGeometry::RecordColor(values.OutlineColour),
                                        TruncateTowardZero(values.OutlineTransparency));
    if (result.isNull())
        return;
    result = OverlayEffects::Rotate(result, TruncateTowardZero(values.Rotation));
    if (result.isNull())
        return;
    const int sizeBase = (result.width() + result.height()) / 10;
    result = OverlayEffects::Blur(result, TruncateTowardZero(values.Blur * 18 / 11));
    result = OverlayEffects::AddShadow(values.Shadow != 0, result, OverlayGeometry::RecordColor(values.ShadowColour),
                                       TruncateTowardZero(values.ShadowTransparency),
                                       TruncateTowardZero(values.ShadowDistance), sizeBase,
                                       TruncateTowardZero(values.ShadowAngle), TruncateTowardZero(values.ShadowBlur));
    if (result.isNull())
        return;

    const double q = highDensity ? ScreenPixelRatio() : 1.0;
    const double c = highDensity && q > 1 ? scale * q : scale;
    if (c != 1.0)
        result = result.scaled(TruncateTowardZero(result.width() * c), TruncateTowardZero(result.height() * c),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture = result;

    QSizeF placed = result.size();
    if (highDensity && q > 1)
        placed = QSizeF(TruncateTowardZero(placed.width() / q), TruncateTowardZero(placed.height() / q));
    placement = OverlayGeometry::GridPosition(TruncateTowardZero(values.Placement), areaWidth, areaHeight,
                                              values.OffsetX * scale, values.OffsetY * scale,
                                              placed.width(), placed.height());
    placement.translate(xShift, yShift);
}

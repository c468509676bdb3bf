#include "engine/filters/WatermarkPlacement.h"

#include "engine/filters/ImageFilters.h"
#include "engine/marks/OverlayEffects.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/formats/PixelAccess.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "model/Utils.h"

#include <QImage>
#include <QRect>

namespace WatermarkPlacement {

bool Apply(CImageFilters& filters)
{
    Magick::Image* const target = filters.Target;
    if (!target || !target->isValid() || target->columns() == 0 || target->rows() == 0)
        return false;
    const SFilterRecord& record = filters.Record;
    const bool text = record.Id == FilterId::Text;
    const int width = int(target->columns());
    const int height = int(target->rows());

    QImage picture;
    QRect placement;
    if (text)
        filters.RenderText(picture, placement, record, filters.Path, width, height, 1.0, 0, 0, false);
    else
        filters.RenderLogo(picture, placement, record, filters.Path, width, height, 1.0, 0, 0, false);

    // An empty text or a logo that could not be loaded leaves nothing to hand over.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: the %1 picture is empty")
                     .arg(text ? QStringLiteral("text") : QStringLiteral("logo")));
        return false;
    }

    const Magick::Image overlay = OverlayEffects::ToMagick(picture);
    if (overlay.columns() == 0 || overlay.rows() == 0) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: the overlay could not be handed over"));
        return false;
    }
    const SMarkValues mark = SMarkValues::Read(record);
    if (mark.Tile != 0) {
        const int spacingX = TruncateTowardZero(mark.TileSpacingX);
        const int spacingY = TruncateTowardZero(mark.TileSpacingY);
        Tile(*target, overlay, QPoint(0, 0), spacingX, spacingY, QSize(width, height),
             QSize(int(overlay.columns()), int(overlay.rows())));
    } else {
        target->composite(overlay, placement.x(), placement.y(), Magick::OverCompositeOp);
    }
    return true;
}

void Tile(Magick::Image& target, const Magick::Image& overlay, QPoint start, int spacingX,
          int spacingY, QSize photo, QSize tile)
{
    const OverlayGeometry::TileGrid grid =
        OverlayGeometry::TileLayout(spacingX, spacingY, photo, tile);

    // Tiles side by side that do not overlap give the same pixels when one row is assembled
    // first and then laid down row by row; that keeps a tiny logo on a large photo from taking
    // millions of composites.
    if (grid.columns > 0 && grid.pitchX >= tile.width()) {
        Magick::Image row =
            PixelAccess::Filled(grid.columns * grid.pitchX + tile.width(), tile.height(), 0);
        for (int i = 0; i <= grid.columns; ++i)
            row.composite(overlay, i * grid.pitchX, 0, Magick::OverCompositeOp);
        for (int j = 0; j <= grid.rows; ++j)
            target.composite(row, start.x(), j * grid.pitchY + start.y(), Magick::OverCompositeOp);
        return;
    }
    for (int i = 0; i <= grid.columns; ++i)
        for (int j = 0; j <= grid.rows; ++j)
            target.composite(overlay, i * grid.pitchX + start.x(), j * grid.pitchY + start.y(),
                             Magick::OverCompositeOp);
}

} // namespace WatermarkPlacement

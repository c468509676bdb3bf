#include "engine/marks/TextWatermark.h"

#include "engine/marks/Fonts.h"
#include "engine/formats/ImageConversions.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/marks/OverlayEffects.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/marks/ScreenRatio.h"
#include "engine/marks/TextKeywords.h"
#include "engine/marks/TextOutline.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "model/Utils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

using FilterDescription::MaxFontSize;

QImage pictureDevice(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(PictureDotsPerMeter);
    image.setDotsPerMeterY(PictureDotsPerMeter);
    return image;
}

} // namespace

CTextWatermark::CTextWatermark(Magick::Image& textureCache, QString& textureCacheKey,
                               const SImageProperties& properties)
    : TextureCache(textureCache), TextureCacheKey(textureCacheKey), Properties(properties)
{
}

void CTextWatermark::Render(QImage& picture, QRect& placement, const SFilterRecord& record,
                            const QString& path, int areaWidth, int areaHeight, double scale,
                            int xShift, int yShift, bool highDensity)
{
    picture = QImage();
    placement = QRect();
    SetupFonts();
    const STextValues values = STextValues::Read(record);
    const QString text = ExpandTextKeywords(values.Text, Properties, path);

    // Metrics come from a 96-dpi device so that every machine sizes the text alike.
    const QImage metricsDevice = pictureDevice(QSize(1, 1));
    QFont requested(values.FontFamily);
    const int points = int(std::abs(qBound(-MaxFontSize, TruncateTowardZero(values.FontSize), MaxFontSize)) * 2.5);
    if (points > 0)
        requested.setPointSize(points);
    requested.setWeight(values.Bold != 0 ? QFont::Bold : QFont::Normal);
    requested.setItalic(values.Italic != 0);
    requested.setUnderline(values.Underline != 0);
    requested.setStrikeOut(values.StrikeOut != 0);
    // Hinted advances follow the machine's fontconfig settings (full hinting narrows them);
    // unhinted ones come from the font file alone, the same everywhere.
    requested.setHintingPreference(QFont::PreferNoHinting);
    QFont font(requested, &metricsDevice);
    QFontMetrics metrics(font, &metricsDevice);

    const double q = highDensity ? ScreenPixelRatio() : 1.0;
    if (highDensity && q > 1 && points > 0) {
        const double wanted = q * metrics.height();
        for (int size = points + 1; metrics.height() < wanted && size <= 4 * points + 100; ++size) {
            font.setPointSize(size);
            metrics = QFontMetrics(font, &metricsDevice);
        }
    }

    const QStringList lines = text.split(QLatin1Char('\n'));
    int blockWidth = 0;
    for (const QString& line : lines)
        blockWidth = std::max(blockWidth, metrics.horizontalAdvance(line));
    if (values.Italic != 0)
        blockWidth = TruncateTowardZero(blockWidth * 1.05);
    const int margin = values.Box == 1 ? TruncateTowardZero(values.BoxMargin) : 0;
    const int spacing = TruncateTowardZero(values.LineSpacing);
    const QSize size = OverlayGeometry::TextPictureSize(blockWidth, metrics.height(), spacing,
                                                        int(lines.size()), margin);
    // An empty text has no width: nothing to draw, and the caller fails the filter.
    if (size.width() < 1)
        return;
    if (size.height() < 1) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: a line spacing of %1 pixels leaves the text "
                                "picture no height").arg(spacing));
        return;
    }
    if (!OverlayEffects::Fits(size.width(), size.height(), "text"))
        return;

    QImage block = pictureDevice(size);
    if (block.isNull())
        return;
    block.fill(Qt::transparent);
    QPainter painter(&block);
    painter.setFont(font);
    if (values.Box != 0) {
        const QRgb box = OverlayGeometry::RecordColor(values.BoxColour);
        painter.fillRect(block.rect(), QColor(qRed(box), qGreen(box), qBlue(box),
                                              255 - OverlayGeometry::Percent(values.BoxTransparency) * 255 / 100));
    }
    PreparePainter(painter, OverlayGeometry::RecordColor(values.Colour), values.Texture != 0, values.TexturePath,
                       OverlayGeometry::Percent(values.Transparency), values.Outline != 0,
                       OverlayGeometry::RecordColor(values.OutlineColour), OverlayGeometry::Percent(values.OutlineTransparency),
                       TruncateTowardZero(values.OutlineWidth));
    if (!DrawLines(painter, font, lines, blockWidth, TruncateTowardZero(values.Alignment), spacing))
        return;

    QImage result = OverlayEffects::Rotate(block, TruncateTowardZero(values.Rotation));
    if (result.isNull())
        return;
    const int sizeBase = (result.width() + result.height()) / 10;
    result = OverlayEffects::Blur(result, TruncateTowardZero(values.Blur * 18 / 11));
    result = OverlayEffects::AddShadow(values.Shadow != 0, result, OverlayGeometry::RecordColor(values.ShadowColour),
                       TruncateTowardZero(values.ShadowTransparency), TruncateTowardZero(values.ShadowDistance) / 2, sizeBase,
                       TruncateTowardZero(values.ShadowAngle), TruncateTowardZero(values.ShadowBlur));

    if (scale != 1.0)
        result = result.scaled(TruncateTowardZero(result.width() * scale), TruncateTowardZero(result.height() * scale),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture = result;

    QSizeF placed = result.size();
    if (highDensity && q > 1)
        placed = QSizeF(TruncateTowardZero(placed.width() / q), TruncateTowardZero(placed.height() / q));
    placement = OverlayGeometry::GridPosition(TruncateTowardZero(values.Placement), areaWidth, areaHeight, values.OffsetX * scale, values.OffsetY * scale,
                                placed.width(), placed.height());
    placement.translate(xShift, yShift);
}

QImage CTextWatermark::Texture(const QString& texturePath)
{
    if (TextureCacheKey != texturePath || !TextureCache.isValid()
        || TextureCache.columns() == 0) {
        if (!texturePath.isEmpty()) {
            // Only an existing regular file, by its absolute path: a name must never pick
            // an ImageMagick coder.
            Magick::Image read;
            const PhotoSnapshot::CHold hold;   // one version of the file, never mapped
            const QByteArray file = ImageInput::SafeInputPath(texturePath);
            if (!file.isEmpty() && ImageInput::WithinPixelLimits(file)) {
                try {
                    read.quiet(true);
                    read.subImage(0);
                    read.subRange(1);
                    ImageInput::ReadSnapshot(read, file, false);
                } catch (const std::exception& e) {
                    ImageInput::NoteGhostscriptFailure(file);
                    read = Magick::Image();
                } catch (...) {
                    read = Magick::Image();
                }
            }
            TextureCache = read;
            TextureCacheKey = texturePath;
        }
    }
    if (TextureCacheKey == texturePath && TextureCache.isValid()
        && TextureCache.columns() > 0) {
        Magick::Image copy = TextureCache;
        try {
            copy.type(Magick::TrueColorMatteType);
            return MagickImageToQImage(copy);
        } catch (...) {
            return QImage();
        }
    }
    return QImage();
}

void CTextWatermark::PreparePainter(QPainter& painter, QRgb textColor, bool texture,
                                    const QString& texturePath, int textTransparency,
                                    bool outline, QRgb outlineColor, int outlineTransparency,
                                    int outlineWidth)
{
    // Percentages outside 0-100 mean fully opaque or fully transparent.
    textTransparency = qBound(0, textTransparency, 100);
    outlineTransparency = qBound(0, outlineTransparency, 100);
    const int outlineAlpha = outline ? 255 - outlineTransparency * 255 / 100 : 0;

    const QImage pattern = texture ? Texture(texturePath) : QImage();

    if (!pattern.isNull()) {
        painter.setBrush(QBrush(pattern));
        painter.setOpacity((100 - textTransparency) / 100.0);
    } else {
        // Also the fallback when the texture is switched on but could not be read.
        painter.setBrush(QColor(qRed(textColor), qGreen(textColor), qBlue(textColor),
                                255 - textTransparency * 255 / 100));
    }

    if (outlineWidth < 1) {
        painter.setPen(QPen(QColor(0, 0, 0, 0)));
    } else {
        QPen pen(QColor(qRed(outlineColor), qGreen(outlineColor), qBlue(outlineColor),
                        outlineAlpha));
        pen.setWidth(outlineWidth);
        painter.setPen(pen);
    }
}

bool CTextWatermark::DrawLines(QPainter& painter, const QFont& font, const QStringList& lines,
                               int blockWidth, int alignment, int spacing)
{
    const QFont deviceFont(font, painter.device());
    const QFontMetrics metrics(deviceFont, painter.device());
    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i) {
        const int x = OverlayGeometry::LineX(alignment, blockWidth,
                                             metrics.horizontalAdvance(lines[i]));
        const int y = OverlayGeometry::Baseline(i, metrics.height(), spacing, metrics.descent());
        path.addText(x, y, deviceFont, lines[i]);
    }
    path.setFillRule(Qt::WindingFill);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    const QPainterPath letters = path.simplified();
    TextOutline::Draw(painter, letters);
    painter.end();
    return true;
}

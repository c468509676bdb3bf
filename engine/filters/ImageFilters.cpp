#include "engine/filters/ImageFilters.h"

#include "engine/marks/ColourMarks.h"
#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterResultSize.h"
#include "engine/filters/FilterWork.h"
#include "engine/frames/FrameDrawing.h"
#include "engine/marks/LogoWatermark.h"
#include "engine/marks/OverlayEffects.h"
#include "engine/marks/OverlayFile.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/memory/PixelLimits.h"
#include "engine/filters/PreviewGeometry.h"
#include "engine/marks/TextWatermark.h"
#include "engine/filters/WatermarkPlacement.h"
#include "model/Utils.h"

CImageFilters::CImageFilters()
{
    // Caches start empty and styles at -1 through the member initialisers.
    Path.clear();
    Record.Name.clear();
}

CImageFilters::~CImageFilters() = default;

bool CImageFilters::Apply()
{
    if (Target == nullptr || Target->columns() == 0 || Target->rows() == 0)
        return false;
    const CFilterWork* const filter = FilterRegistry::Find(Record.Id);
    if (filter == nullptr)
        return false;   // no filter has this id

    // A result the pixel memory cannot hold is refused before any of it is made: ImageMagick
    // would refuse it too, but only after the filter had worked on it for a while.
    const FilterResultSize::SSize result =
        FilterResultSize::Of(Record, double(Target->columns()), double(Target->rows()));
    if (!PixelLimits::WithinLimits(result.Width, result.Height)) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: the result would be %1 x %2 pixels, "
                                "more than the %3 megapixels (%4 a side) a picture may have")
                     .arg(result.Width, 0, 'f', 0).arg(result.Height, 0, 'f', 0)
                     .arg(PixelLimits::MaxArea() / 1000000).arg(PixelLimits::MaxSide()));
        return false;
    }

    // Magick images share their pixels until one is changed, so the copy is cheap; a filter
    // that fails half-way (a crop outside the photo turns it into 1×1) must not leave its
    // half-done work in the photo that is then written.
    Magick::Image* const original = Target;
    Magick::Image work(*original);
    Target = &work;

    bool ok = false;
    try {
        if (ColourMarks::DrawsColour(Record.Id))
            ColourMarks::MakeRgb(work);
        ok = filter->Apply(*this);
    } catch (const Magick::Exception& e) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: ") + QString::fromLocal8Bit(e.what()));
        ok = false;
    } catch (...) {
        ok = false;
    }

    Target = original;
    if (ok)
        *original = work;
    return ok;
}

// The filters by name: each runs on *Target without Apply's copy and size check.
bool CImageFilters::ApplyCustomMask() { return Run(FilterId::Mask); }
bool CImageFilters::ApplyRaise() { return Run(FilterId::Raise); }
bool CImageFilters::ApplyShadow() { return Run(FilterId::Shadow); }
bool CImageFilters::ApplySimpleBorder() { return Run(FilterId::SimpleBorder); }
bool CImageFilters::AutoRotate() { return Run(FilterId::AutoRotate); }
bool CImageFilters::Crop() { return Run(FilterId::Crop); }
bool CImageFilters::Resize() { return Run(FilterId::Resize); }
bool CImageFilters::Rotate() { return Run(FilterId::Rotate); }

bool CImageFilters::Run(int32_t id)
{
    return FilterRegistry::Find(id)->Apply(*this);
}

bool CImageFilters::ApplyWatermark() { return WatermarkPlacement::Apply(*this); }
// The frames' classes report failure by throwing.
void CImageFilters::ApplyShapeFrame() { Run(FilterId::ShapeFrame); }
void CImageFilters::ApplyGrungeFrame() { Run(FilterId::GrungeFrame); }
void CImageFilters::ApplyPictureFrame() { Run(FilterId::PictureFrame); }
void CImageFilters::ApplyVintageFrame() { Run(FilterId::VintageFrame); }

bool CImageFilters::LoadImage(Magick::Image& cache, Magick::Image& out, QString& cacheKey,
                              QString path, bool applyOpacity, float opacityPercent)
{
    return OverlayFile::Load(cache, out, cacheKey, path, applyOpacity, opacityPercent);
}

void CImageFilters::CutOutByMask(Magick::Image mask, const Magick::Color& background,
                                 bool transparentBackground, bool turnForPortrait)
{
    FrameDrawing::CutOutByMask(*Target, mask, background, transparentBackground, turnForPortrait);
}

void CImageFilters::ComposeFrame(Magick::Image frame, double widthRatio, double heightRatio,
                                 const Magick::Color& background, bool transparentBackground)
{
    FrameDrawing::Compose(*Target, frame, widthRatio, heightRatio, background,
                          transparentBackground);
}

bool CImageFilters::OverlayFits(qint64 width, qint64 height, const char* what)
{
    return OverlayEffects::Fits(width, height, what);
}

QImage CImageFilters::RotateOverlay(const QImage& source, int degrees)
{
    return OverlayEffects::Rotate(source, degrees);
}

QImage CImageFilters::BlurImage(const QImage& source, int radius)
{
    return OverlayEffects::Blur(source, radius);
}

QImage CImageFilters::AddShadow(bool on, const QImage& source, QRgb color, int transparency,
                                int distance, int sizeBase, int angle, int blur)
{
    return OverlayEffects::AddShadow(on, source, color, transparency, distance, sizeBase, angle,
                                     blur);
}

QImage CImageFilters::ScaleOverlay(const QImage& source, int percent)
{
    return OverlayEffects::Scale(source, percent);
}

QImage CImageFilters::AddOutline(bool on, const QImage& source, int width, QRgb color,
                                 int transparency)
{
    return OverlayEffects::AddOutline(on, source, width, color, transparency);
}

QRect CImageFilters::GetGridPosition(int position, double areaWidth, double areaHeight,
                                     double dx, double dy, double overlayWidth,
                                     double overlayHeight)
{
    return OverlayGeometry::GridPosition(position, areaWidth, areaHeight, dx, dy, overlayWidth,
                                         overlayHeight);
}

Magick::Image CImageFilters::PixmapToImage(const QImage& picture)
{
    return OverlayEffects::ToMagick(picture);
}

void CImageFilters::Tile(const Magick::Image& overlay, QPoint start, int spacingX, int spacingY,
                         QSize photo, QSize tile)
{
    if (Target)
        WatermarkPlacement::Tile(*Target, overlay, start, spacingX, spacingY, photo, tile);
}

void CImageFilters::RenderText(QImage& picture, QRect& placement, SFilterRecord record,
                               QString path, int areaWidth, int areaHeight, double scale,
                               int xShift, int yShift, bool highDensity)
{
    CTextWatermark(TextureCache, TextureCacheKey, Properties)
        .Render(picture, placement, record, path, areaWidth, areaHeight, scale, xShift, yShift,
                highDensity);
}

void CImageFilters::PrepareTextPainter(QPainter& painter, QRgb textColor, bool texture,
                                       const QString& texturePath, int textTransparency,
                                       bool outline, QRgb outlineColor, int outlineTransparency,
                                       int outlineWidth)
{
    CTextWatermark(TextureCache, TextureCacheKey, Properties)
        .PreparePainter(painter, textColor, texture, texturePath, textTransparency, outline,
                        outlineColor, outlineTransparency, outlineWidth);
}

bool CImageFilters::DrawTextLines(QPainter& painter, const QFont& font, const QStringList& lines,
                                  int blockWidth, int alignment, int spacing)
{
    return CTextWatermark::DrawLines(painter, font, lines, blockWidth, alignment, spacing);
}

void CImageFilters::RenderLogo(QImage& picture, QRect& placement, SFilterRecord record,
                               QString /*path*/, int areaWidth, int areaHeight, double scale,
                               int xShift, int yShift, bool highDensity)
{
    CLogoWatermark(LogoCache, LogoCacheKey)
        .Render(picture, placement, record, areaWidth, areaHeight, scale, xShift, yShift,
                highDensity);
}

void CImageFilters::GetCropRect(QRect& rect, SFilterRecord record, int areaWidth, int areaHeight,
                                double scale)
{
    rect = PreviewGeometry::CropRect(record, areaWidth, areaHeight, scale);
}

void CImageFilters::GetResizeRect(const Magick::Image& photo, Magick::Image& display, QRect& rect,
                                  SFilterRecord& record, int areaWidth, int areaHeight,
                                  double scale)
{
    rect = PreviewGeometry::ResizeRect(photo, display, record, areaWidth, areaHeight, scale);
}

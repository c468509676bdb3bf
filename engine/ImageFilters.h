#pragma once
#include "engine/ImageProperties.h"
#include "model/FilterRecord.h"

#include <Magick++.h>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

class QPainter;
class QFont;

// Applies one filter record to one ImageMagick image in place. Each engine object and each
// preview view owns one; its overlay caches live as long as it does, so a logo, mask, texture
// or frame file is read once per owner while the same file keeps being asked for.
//
// Overlay pictures are painted into QImage only (never QPixmap): workers paint on their own threads.
class CImageFilters
{
public:
    CImageFilters();
    virtual ~CImageFilters();
    CImageFilters(const CImageFilters&) = default;
    CImageFilters& operator=(const CImageFilters&) = default;

    // ---- dispatch and image filters (ImageFilters.cpp, ImageFiltersBasic.cpp)
    bool Apply();
    bool LoadImage(Magick::Image& cache, Magick::Image& out, QString& cacheKey, QString path,
                   bool applyOpacity, float opacityPercent);
    void ApplyCustomMask();
    void ApplyShadow();
    void ApplySimpleBorder();
    void AutoRotate();
    void Crop();
    void Resize();
    void Rotate();

    // ---- frames (ImageFiltersFrames.cpp)
    void ApplyShapeFrame();
    void ApplyGrungeFrame();
    void ApplyPictureFrame();
    void ApplyVintageFrame();

    // ---- overlay pipeline (OverlayPipeline.cpp)
    // Text (1000) and Logo (1010): render the overlay, hand it to ImageMagick, composite or tile.
    bool ApplyWatermark();

    // ---- text watermark (TextWatermark.cpp)

    // ---- logo watermark and preview geometry (LogoWatermark.cpp)

    // The members are public: the engine object and the preview set them before each call.
    Magick::Image* Target = nullptr;     // not owned
    Magick::Image LogoCache;
    Magick::Image MaskCache;
    Magick::Image PortraitMaskCache;
    Magick::Image ShapeFrameCache;
    Magick::Image GrungeFrameCache;
    Magick::Image PictureFrameCache;
    Magick::Image VintageFrameCache;
    Magick::Image TextureCache;
    QString LogoCacheKey;
    QString MaskCacheKey;
    QString PortraitMaskCacheKey;
    QString TextureCacheKey;
    int32_t ShapeStyle = -1;
    uint8_t ShapeBlurred = 0;
    int32_t GrungeStyle = -1;
    int32_t PictureStyle = -1;
    int32_t VintageStyle = -1;
    SFilterRecord Record;
    SImageProperties Properties;
    QString Path;
};

#pragma once
#include "engine/formats/ImageProperties.h"
#include "model/FilterRecord.h"

#include <Magick++.h>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QStringList>
#include <QString>

class QPainter;
class QFont;

// Applies one filter record to one ImageMagick image in place: the entry points callers use and
// the caches the filters' own classes work with. Each engine object and each preview view owns
// one; its overlay caches live as long as it does, so a logo, mask, texture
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

    // Applies Record to *Target through the filter's class (FilterWork*.h, found through
    // FilterRegistry). The filter works on a copy; the target takes the result only when the
    // filter succeeds, so a failed filter leaves the photo exactly as it was.
    bool Apply();

    // Each entry point below hands its work to the class or functions named above its group.

    // The filters by name, on *Target itself without Apply's copy and size check; false means
    // the filter failed. A frame that cannot be used throws a Magick::Error before the target
    // is touched.
    bool ApplyCustomMask();
    bool ApplyRaise();
    bool ApplyShadow();
    bool ApplySimpleBorder();
    bool AutoRotate();
    bool Crop();
    bool Resize();
    bool Rotate();
    bool ApplyWatermark();   // Text (1000), otherwise Logo (1010): WatermarkPlacement
    void ApplyShapeFrame();
    void ApplyGrungeFrame();
    void ApplyPictureFrame();
    void ApplyVintageFrame();

    // OverlayFile::Load
    bool LoadImage(Magick::Image& cache, Magick::Image& out, QString& cacheKey, QString path,
                   bool applyOpacity, float opacityPercent);

    // FrameDrawing, on *Target
    void CutOutByMask(Magick::Image mask, const Magick::Color& background,
                      bool transparentBackground, bool turnForPortrait);
    void ComposeFrame(Magick::Image frame, double widthRatio, double heightRatio,
                      const Magick::Color& background, bool transparentBackground);

    // OverlayEffects and WatermarkPlacement
    static bool OverlayFits(qint64 width, qint64 height, const char* what);
    static QImage RotateOverlay(const QImage& source, int degrees);
    static QImage BlurImage(const QImage& source, int radius);
    static QImage AddShadow(bool on, const QImage& source, QRgb color, int transparency,
                            int distance, int sizeBase, int angle, int blur);
    static QImage ScaleOverlay(const QImage& source, int percent);
    static QImage AddOutline(bool on, const QImage& source, int width, QRgb color,
                             int transparency);
    static QRect GetGridPosition(int position, double areaWidth, double areaHeight, double dx,
                                 double dy, double overlayWidth, double overlayHeight);
    static Magick::Image PixmapToImage(const QImage& picture);
    void Tile(const Magick::Image& overlay, QPoint start, int spacingX, int spacingY, QSize photo,
              QSize tile);

    // CTextWatermark and CLogoWatermark, with this owner's texture and logo caches
    void RenderText(QImage& picture, QRect& placement, SFilterRecord record, QString path,
                    int areaWidth, int areaHeight, double scale, int xShift, int yShift,
                    bool highDensity);
    void PrepareTextPainter(QPainter& painter, QRgb textColor, bool texture,
                            const QString& texturePath, int textTransparency, bool outline,
                            QRgb outlineColor, int outlineTransparency, int outlineWidth);
    static bool DrawTextLines(QPainter& painter, const QFont& font, const QStringList& lines,
                              int blockWidth, int alignment, int spacing);
    void RenderLogo(QImage& picture, QRect& placement, SFilterRecord record, QString path,
                    int areaWidth, int areaHeight, double scale, int xShift, int yShift,
                    bool highDensity);

    // PreviewGeometry
    static void GetCropRect(QRect& rect, SFilterRecord record, int areaWidth, int areaHeight,
                            double scale);
    static void GetResizeRect(const Magick::Image& photo, Magick::Image& display, QRect& rect,
                              SFilterRecord& record, int areaWidth, int areaHeight, double scale);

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
    // On the preview's working copy: frames are resized by a quick smooth scale (FrameDrawing).
    bool QuickFrames = false;
    SFilterRecord Record;
    SImageProperties Properties;
    QString Path;

private:
    // Runs the work of filter type id on *Target.
    bool Run(int32_t id);
};

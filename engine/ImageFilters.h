#pragma once
#include "engine/ImageProperties.h"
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

    // ---- dispatch (ImageFilters.cpp); each filter's work is a class of its own (FilterWork*.h),
    // found through FilterRegistry
    // Applies Record to *Target. The filter works on a copy; the target takes the result only
    // when the filter succeeds, so a failed filter leaves the photo exactly as it was.
    bool Apply();
    // Reads an overlay file through a one-entry cache (exact path comparison), switches its
    // alpha on and, with applyOpacity, lowers every alpha by trunc(percent × 255 / 100).
    bool LoadImage(Magick::Image& cache, Magick::Image& out, QString& cacheKey, QString path,
                   bool applyOpacity, float opacityPercent);
    // The filters by name, on *Target itself; false means the filter failed (Apply then keeps
    // the photo).
    bool ApplyCustomMask();
    bool ApplyRaise();
    bool ApplyShadow();
    bool ApplySimpleBorder();
    bool AutoRotate();
    bool Crop();
    bool Resize();
    bool Rotate();

    // ---- frames (ImageFiltersFrames.cpp)
    // A frame that cannot be used (style out of range, file missing or unreadable) throws a
    // Magick::Error before the target is touched, so Apply fails with its error line.
    void ApplyShapeFrame();
    void ApplyGrungeFrame();
    void ApplyPictureFrame();
    void ApplyVintageFrame();
    // Grey mask over the target: pure white cuts away, other greys set alpha 255 - grey;
    // pixels that are already fully transparent stay so. The outside then takes the background
    // colour unless it is to stay transparent.
    void CutOutByMask(Magick::Image mask, const Magick::Color& background,
                      bool transparentBackground, bool turnForPortrait);
    // Sizes the frame picture so that its window (widthRatio × heightRatio of the frame)
    // holds the target, trims what the frame's shape leaves no room for, and lays it on top.
    void ComposeFrame(Magick::Image frame, double widthRatio, double heightRatio,
                      const Magick::Color& background, bool transparentBackground);

    // ---- overlay pipeline (OverlayPipeline.cpp)
    // Whether an overlay picture of width × height may be made (PixelLimits); writes the
    // filter's error line when it may not. The steps below give a null picture then.
    static bool OverlayFits(qint64 width, qint64 height, const char* what);
    // Text (1000) and Logo (1010): render the overlay, hand it to ImageMagick, composite or tile.
    bool ApplyWatermark();
    // Turns clockwise by whole degrees about the picture's centre; the result is the bounding box.
    static QImage RotateOverlay(const QImage& source, int degrees);
    // Recursive exponential blur in premultiplied ARGB; same size, radius 0 leaves it as it was.
    static QImage BlurImage(const QImage& source, int radius);
    // Adds a drop shadow r = distance × sizeBase / 100 pixels away in screen direction angle + 90°;
    // blur is the 0-10 setting. Off gives a copy of the source.
    static QImage AddShadow(bool on, const QImage& source, QRgb color, int transparency,
                            int distance, int sizeBase, int angle, int blur);
    // Top-left of an overlay on the 3 × 3 grid (0 top-left … 8 bottom-right), offsets inward.
    static QRect GetGridPosition(int position, double areaWidth, double areaHeight, double dx,
                                 double dy, double overlayWidth, double overlayHeight);
    // Hands an overlay picture to ImageMagick (8-bit RGBA, alpha kept).
    static Magick::Image PixmapToImage(const QImage& picture);
    // Composites the overlay over the target in a grid with spacing percentages of the free room.
    void Tile(const Magick::Image& overlay, QPoint start, int spacingX, int spacingY, QSize photo,
              QSize tile);

    // ---- text watermark (TextWatermark.cpp)
    // Renders record 1000 into a transparent picture and its placement in the area.
    void RenderText(QImage& picture, QRect& placement, SFilterRecord record, QString path,
                    int areaWidth, int areaHeight, double scale, int xShift, int yShift,
                    bool highDensity);
    // Sets the painter's brush (colour or texture) and pen (outline) for the letters.
    void PrepareTextPainter(QPainter& painter, QRgb textColor, bool texture,
                            const QString& texturePath, int textTransparency, bool outline,
                            QRgb outlineColor, int outlineTransparency, int outlineWidth);
    // Draws the lines as one filled and stroked path, then ends the painter.
    static void DrawTextLines(QPainter& painter, const QFont& font, const QStringList& lines,
                              int blockWidth, int alignment, int spacing);

    // ---- logo watermark and preview geometry (LogoWatermark.cpp, PreviewGeometry.cpp)
    // Renders record 1010 (the logo file of text 0) into a picture and its placement.
    void RenderLogo(QImage& picture, QRect& placement, SFilterRecord record, QString path,
                    int areaWidth, int areaHeight, double scale, int xShift, int yShift,
                    bool highDensity);
    static QImage ScaleOverlay(const QImage& source, int percent);
    // Draws a band of width pixels around the picture (outside it); off or 100 % gives a copy.
    static QImage AddOutline(bool on, const QImage& source, int width, QRgb color,
                             int transparency);
    // The crop frame of a Crop record in display coordinates.
    static void GetCropRect(QRect& rect, SFilterRecord record, int areaWidth, int areaHeight,
                            double scale);
    // Scales the display image to the size the Resize record gives the photo (the filter's own
    // rule, at the display's scale) and returns where to draw it, centred in the area. Writes
    // the box the rule settled on (in the record's unit) back into values 0 and 1.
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
    SFilterRecord Record;
    SImageProperties Properties;
    QString Path;

private:
    // Runs the work of filter type id on *Target.
    bool Run(int32_t id);
};

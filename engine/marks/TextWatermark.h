#pragma once
#include "engine/formats/ImageProperties.h"
#include "model/FilterRecord.h"

#include <Magick++.h>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

class QFont;
class QPainter;

// Draws a Text record (1000) into a transparent picture and works out where it goes. The
// texture file the letters may be filled with is read through its owner's one-entry cache.
class CTextWatermark
{
public:
    CTextWatermark(Magick::Image& textureCache, QString& textureCacheKey,
                   const SImageProperties& properties);

    // The picture of record's text (its keywords filled in from the photo at path and the
    // properties) and its placement in the area, scaled by scale and moved by the shift. With
    // highDensity the letters are drawn for the screen's pixel ratio. An empty text leaves a
    // null picture.
    void Render(QImage& picture, QRect& placement, const SFilterRecord& record,
                const QString& path, int areaWidth, int areaHeight, double scale, int xShift,
                int yShift, bool highDensity);

    // Sets the painter's brush (colour or texture) and pen (outline) for the letters.
    void PreparePainter(QPainter& painter, QRgb textColor, bool texture,
                        const QString& texturePath, int textTransparency, bool outline,
                        QRgb outlineColor, int outlineTransparency, int outlineWidth);

    // Draws the lines as one filled and stroked path, then ends the painter.
    static bool DrawLines(QPainter& painter, const QFont& font, const QStringList& lines,
                          int blockWidth, int alignment, int spacing);

private:
    // The texture picture, or a null one when it cannot be read.
    QImage Texture(const QString& texturePath);

    Magick::Image& TextureCache;
    QString& TextureCacheKey;
    const SImageProperties& Properties;
};

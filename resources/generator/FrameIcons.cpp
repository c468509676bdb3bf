#include "FrameIcons.h"

#include "Canvas.h"
#include "engine/frames/FrameStyles.h"

#include <QFile>

#include <cstdio>

using FrameStyles::EKind;

namespace {

QRect FitInTile(const QSize& picture, int tile, int x0, int y0)
{
    const QSize fitted = picture.scaled(tile, tile, Qt::KeepAspectRatio);
    return QRect(x0 + (tile - fitted.width()) / 2, y0 + (tile - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

// Shape and grunge frames are masks: black keeps the photo, white cuts it away.
QImage MaskedPhoto(const QImage& mask, const QSize& size)
{
    const QImage grey = mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    QImage photo = Canvas::PhotoImage(size.width(), size.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        const uchar* m = grey.constScanLine(y);
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - m[x]);
    }
    return photo;
}

// Picture and vintage frames are opaque frames around a transparent window.
QImage FramedPhoto(const QImage& frame, const QSize& size)
{
    QImage out = Canvas::PhotoImage(size.width(), size.height());
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return out;
}

}

namespace FrameIcons {

QImage Strip(int tile, const QString& framesFolder)
{
    QImage strip = Canvas::NewImage(9 * tile, 4 * tile);
    QPainter p(&strip);
    const EKind kinds[4] = {EKind::Shape, EKind::Grunge, EKind::Picture, EKind::Vintage};
    for (int row = 0; row < 4; ++row) {
        for (int style = 0; style < FrameStyles::StyleCount(kinds[row]); ++style) {
            const QString file = framesFolder + QLatin1Char('/') + FrameStyles::FileName(kinds[row], style);
            const QImage picture(file);
            if (picture.isNull()) {
                std::fprintf(stderr, "cannot read the frame picture %s\n", qPrintable(file));
                return QImage();
            }
            // A pixel of margin keeps neighbouring icons apart.
            const QRect at = FitInTile(picture.size(), tile - 2 * (tile / 32), style * tile + tile / 32,
                                       row * tile + tile / 32);
            const bool mask = row < 2;
            if (mask) {
                // What the mask cuts away shows as a pale mat, so that the outline reads on a
                // white list too.
                p.fillRect(at, QColor(222, 228, 234));
                p.drawImage(at, MaskedPhoto(picture, at.size()));
            } else {
                p.drawImage(at, FramedPhoto(picture, at.size()));
            }
        }
    }
    return strip;
}

}

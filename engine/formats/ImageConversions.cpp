#include "engine/formats/ImageConversions.h"

#include "engine/formats/PixelAccess.h"
#include "model/Utils.h"

#include <Magick++.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

QImage MagickImageToQImage(Magick::Image image)
{
    try {
        const int w = int(image.columns());
        const int h = int(image.rows());
        if (w <= 0 || h <= 0)
            return QImage();
        const QByteArray rgba = PixelAccess::Read(image, "RGBA");
        if (rgba.size() != qsizetype(w) * h * 4)
            return QImage();
        QImage result(w, h, QImage::Format_RGBA8888);
        if (result.isNull())
            return QImage();
        for (int y = 0; y < h; ++y)
            memcpy(result.scanLine(y), rgba.constData() + qsizetype(y) * w * 4, size_t(w) * 4);
        return result.convertToFormat(QImage::Format_ARGB32);
    } catch (const Magick::Exception& e) {
        LogDebug("! MagickImageToQImage", QString::fromLocal8Bit(e.what()));
        return QImage();
    }
}

Magick::Image QImageToMagickImage(const QImage& image)
{
    if (image.isNull())
        return Magick::Image();
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const int w = rgba.width();
    const int h = rgba.height();
    QByteArray bytes(qsizetype(w) * h * 4, Qt::Uninitialized);
    for (int y = 0; y < h; ++y)
        memcpy(bytes.data() + qsizetype(y) * w * 4, rgba.constScanLine(y), size_t(w) * 4);
    try {
        return PixelAccess::FromRgba(w, h, bytes);
    } catch (const Magick::Exception& e) {
        LogDebug("! QImageToMagickImage", QString::fromLocal8Bit(e.what()));
        return Magick::Image();
    }
}

QImage SetPixmapAlpha(const QImage& source, int alpha)
{
    if (source.isNull())
        return QImage();
    alpha = qBound(0, alpha, 255);
    // Painted pixel for pixel; the ratio is set afterwards so it cannot scale the copy.
    QImage plain = source;
    plain.setDevicePixelRatio(1.0);
    QImage result(plain.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, plain);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(result.rect(), QColor(0, 0, 0, alpha));
    }
    result.setDevicePixelRatio(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    return result;
}

SImageRecord FindImageRecord(const QList<SImageRecord>& records, const QString& path)
{
    for (const SImageRecord& record : records) {
        if (record.Path == path)
            return record;
    }
    return SImageRecord();
}

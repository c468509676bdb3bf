#include "engine/ImageManager.h"

#include "engine/PixelAccess.h"
#include "model/Rounding.h"
#include "model/Utils.h"

#include <magick/monitor.h>
#include <cmath>

bool ReportProgress(SProgressStatus* status, int64_t offset, int64_t extent)
{
    if (!status)
        return true;
    if (status->Abort.load())
        return false;
    status->Percent = extent > 0 ? RoundHalfUp(double(offset) * 100.0 / double(extent)) : 0;
    if (status->Receiver)
        status->Receiver->ShowStatus(status);
    return true;
}

bool RawProgressCallback(int done, int total, void* clientData)
{
    return ReportProgress(static_cast<SProgressStatus*>(clientData), done, total);
}

namespace {

MagickCore::MagickBooleanType MagickProgressMonitor(const char*, const MagickCore::MagickOffsetType offset,
                                                    const MagickCore::MagickSizeType extent,
                                                    void* clientData)
{
    return ReportProgress(static_cast<SProgressStatus*>(clientData), int64_t(offset),
                          int64_t(extent))
               ? MagickCore::MagickTrue
               : MagickCore::MagickFalse;
}

}

void CImageManager::AttachProgressMonitor(Magick::Image& target)
{
    // The options carry the monitor into reads; the image carries it into operations.
    MagickCore::SetImageInfoProgressMonitor(target.imageInfo(), MagickProgressMonitor, &status);
    if (target.isValid()) {
        target.modifyImage();
        MagickCore::SetImageProgressMonitor(target.image(), MagickProgressMonitor, &status);
    }
}

bool CImageManager::DrawCheckerboard()
{
    try {
        // A framed or watermarked photo keeps an alpha channel with every pixel opaque: the
        // board would not show anywhere, and laying a large photo on it costs a second or more.
        if (!image.isValid() || !image.matte() || image.isOpaque())
            return true;
        Magick::Image board;
        board.size(Magick::Geometry(image.columns(), image.rows()));
        board.read("pattern:checkerboard");
        board.composite(image, 0, 0, Magick::AtopCompositeOp);
        image = board;
        return true;
    } catch (const std::exception& e) {
        LogDebug("CImageManager::DrawCheckerboard", QString("! ") + e.what());
        return false;
    }
}

QImage CImageManager::ToImage(const QRect& rect) const
{
    try {
        if (!image.isValid() || rect.isEmpty())
            return QImage();
        const QRect bounds(0, 0, int(image.columns()), int(image.rows()));
        if (!bounds.contains(rect))
            return QImage();
        const QByteArray rgb = PixelAccess::Read(image, rect, "RGB");
        if (rgb.size() != rect.width() * rect.height() * 3)
            return QImage();
        QImage result(rect.width(), rect.height(), QImage::Format_RGBX8888);
        for (int y = 0; y < rect.height(); ++y) {
            const uchar* in = reinterpret_cast<const uchar*>(rgb.constData()) + y * rect.width() * 3;
            uchar* out = result.scanLine(y);
            for (int x = 0; x < rect.width(); ++x) {
                out[4 * x] = in[3 * x];
                out[4 * x + 1] = in[3 * x + 1];
                out[4 * x + 2] = in[3 * x + 2];
                out[4 * x + 3] = 255;
            }
        }
        return result;
    } catch (const std::exception&) {
        return QImage();
    }
}

bool CImageManager::Scale(double percent)
{
    if (!image.isValid())
        return false;
    return ScaleTo(QSize(RoundHalfUp(double(image.columns()) * percent / 100.0),
                         RoundHalfUp(double(image.rows()) * percent / 100.0)));
}

bool CImageManager::ScaleTo(QSize size)
{
    try {
        if (!image.isValid() || size.width() <= 0 || size.height() <= 0)
            return false;
        if (previewMode)
            AttachProgressMonitor(image);
        Magick::Geometry geometry(size_t(size.width()), size_t(size.height()));
        geometry.aspect(true);
        image.scale(geometry);
        return !(previewMode && status.Abort.load());
    } catch (const std::exception& e) {
        LogDebug("CImageManager::Scale", QString("! ") + e.what());
        return false;
    }
}

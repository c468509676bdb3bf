#include "engine/formats/RawReader.h"

#include "engine/formats/ImageProperties.h"
#include "engine/formats/ProgressStatus.h"
#include "engine/formats/ImageInput.h"
#include "engine/memory/PixelLimits.h"
#include "engine/formats/RawDecoder.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

#include <Magick++.h>
#include <QFileInfo>

namespace {

void FillFromRequest(SImageProperties& properties, const SRawRequest& request)
{
    // LibRaw gives the picture upright: its sides as seen.
    properties.Width = request.Turned ? request.RawHeight : request.RawWidth;
    properties.Height = request.Turned ? request.RawWidth : request.RawHeight;
    properties.DateTime = request.DateTime;
    properties.Make = request.Make;
    properties.Model = request.Model;
    properties.XResolution = 72;
    properties.YResolution = 72;
    properties.ResolutionUnit = 1;
}

}

bool RawReader::Identify(const QString& photoPath, SRawRequest& request)
{
    if (ImageInput::SafeInputPath(photoPath).isEmpty())
        return false;
    request.FileName = QFileInfo(photoPath).absoluteFilePath();
    request.IdentifyOnly = true;
    CRawDecoder decoder;
    const int result = decoder.Decode(request);
    request.ReleasePixels();
    return result == CRawDecoder::Done;
}

QSize RawReader::Size(const QString& photoPath)
{
    SRawRequest request;
    if (!Identify(photoPath, request) || request.RawWidth <= 0 || request.RawHeight <= 0)
        return QSize();
    QSize size(int(request.RawWidth), int(request.RawHeight));
    // The decoded picture is stretched to square pixels, as LibRaw does it.
    if (request.PixelAspect < 1)
        size.setHeight(int(request.RawHeight / request.PixelAspect + 0.5));
    else if (request.PixelAspect > 1)
        size.setWidth(int(request.RawWidth * request.PixelAspect + 0.5));
    return request.Turned ? size.transposed() : size;
}

bool RawReader::ReadProperties(const QString& photoPath, SImageProperties& properties)
{
    SRawRequest request;
    if (!Identify(photoPath, request))
        return false;
    properties = SImageProperties();
    FillFromRequest(properties, request);
    return true;
}

bool RawReader::Read(const QString& photoPath, const CUserProfile* settings, SProgressStatus* progress,
                     Magick::Image& image, SImageProperties& properties, bool halfSize, QString* failure)
{
    if (ImageInput::SafeInputPath(photoPath, failure).isEmpty())
        return false;
    // Refused before LibRaw allocates its buffers for it.
    const QSize size = Size(photoPath);
    if (size.isValid() && !PixelLimits::WithinLimits(size.width(), size.height())) {
        const QString why = QStringLiteral("%1 x %2 pixels exceed the limits").arg(size.width()).arg(size.height());
        LogDebug("CImageManager::ReadRAW", "! " + why);
        if (failure)
            *failure = why;
        return false;
    }

    SRawRequest request;
    request.FileName = QFileInfo(photoPath).absoluteFilePath();
    request.IdentifyOnly = false;
    request.HalfSize = halfSize;
    if (settings) {
        request.WhiteBalance = settings->RawWhiteBalance;
        request.Highlight = settings->RawHighlight;
        request.Demosaic = settings->RawDemosaic;
    }
    int result = CRawDecoder::Failed;
    {
        CRawDecoder decoder;
        if (progress) {
            request.ProgressUser = progress;
            decoder.SetProgressCallback(RawProgressCallback);
        }
        result = decoder.Decode(request);
    }
    if (result != CRawDecoder::Done) {
        request.ReleasePixels();
        return false;
    }
    LogDebug("CImageManager::ReadRAW",
             QString("RawData.width x height: %1%2").arg(request.Width).arg(request.Height));

    Magick::Image decoded;
    const bool built = RawRequestToImage(request, decoded);
    request.ReleasePixels();
    if (!built)
        return false;
    LogDebug("CImageManager::ReadRAW",
             QString::asprintf("imageMagick.width x height: %d x %d", int(decoded.columns()),
                               int(decoded.rows())));

    FillFromRequest(properties, request);
    try {
        decoded.attribute("EXIF:DateTimeOriginal", request.DateTime.toStdString());
        decoded.attribute("EXIF:Make", request.Make.toStdString());
        decoded.attribute("EXIF:Model", request.Model.toStdString());
    } catch (const std::exception&) {
    }
    image = decoded;
    return true;
}

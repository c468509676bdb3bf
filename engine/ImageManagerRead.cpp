#include "engine/ImageManager.h"

#include "engine/ColorProfiles.h"
#include "engine/ImageCache.h"
#include "engine/ImageInput.h"
#include "engine/LeanTurn.h"
#include "engine/UprightPhoto.h"
#include "model/Utils.h"

#include <QFile>

// Every read starts from a clean record: no photo inherits another photo's EXIF texts, colour
// profile or CMYK flag.
void CImageManager::ClearReadState()
{
    properties = SImageProperties();
    sourceIsCMYK = false;
    sourceProfile = Magick::Blob();
}

bool CImageManager::TurnUpright(Magick::Image& target) const
{
    const int orientation = LeanTurn::Orientation(target);
    if (orientation < 2 || orientation > 8)
        return false;
    // A batch turns the lean way (in place, or releasing the photo before the turned pixels
    // are written): the read's only copy is this image. It either completes or leaves the
    // photo as it was for ImageMagick's own turn.
    if (previewMode || !LeanTurn::AutoRotate(target))
        UprightPhoto::Turn(target, orientation);
    if (!previewMode)
        UprightPhoto::TurnExifThumbnail(target, orientation);
    // The tag the properties are read from says so too.
    if (!target.attribute("EXIF:Orientation").empty())
        target.attribute("EXIF:Orientation", "1");
    return true;
}

bool CImageManager::Read(const QString& photoPath)
{
    LogDebug("CImageManager::Read");
    image = Magick::Image();
    pagesMode = false;
    path = photoPath;
    ClearReadState();

    if (previewMode && cache->CheckAndLoad(photoPath, image, properties)) {
        LogDebug("CImageManager::Read", "- Cache hit");
        AttachProgressMonitor(image);
        return true;
    }

    bool ok = false;
    if (GetReader(photoPath) == 2) {
        LogDebug("CImageManager::Read", "- Read with DCRaw");
        ok = ReadRAW(photoPath);
    } else {
        LogDebug("CImageManager::Read", "- Read with ImageMagick");
        ok = ReadMagick(photoPath);
    }

    // A decode stopped part-way by the abort flag leaves the rows it never reached black: that
    // is no picture of the photo, to show or to keep in the cache.
    if (ok && previewMode && status.Abort) {
        LogDebug("CImageManager::Read", "- Aborted while decoding");
        image = Magick::Image();
        ok = false;
    }
    if (ok && previewMode) {
        LogDebug("CImageManager::Read",
                 QString::asprintf("imageMagick.width x height: %d x %d", int(image.columns()),
                                   int(image.rows())));
        cache->Write(photoPath, image, properties);
    }
    return ok;
}

bool CImageManager::ReadMagick(const QString& photoPath)
{
    LogDebug("CImageManager::ReadMagick");
    if (photoPath.isEmpty()) {
        LogDebug("CImageManager::ReadMagick", "- pathName is empty, abort!");
        return false;
    }
    ClearReadState();
    const SReducedDecode plan = reduced;
    reduced = SReducedDecode();

    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty()) {
        LogDebug("CImageManager::ReadMagick", "! not a readable file: " + photoPath);
        image = Magick::Image();
        return false;
    }
    // A reduced decode needs only the memory of the smaller picture.
    const bool useHint = !previewMode && plan.Hint.isValid();
    if (!ImageInput::WithinPixelLimits(file, false, useHint ? plan.Hint : QSize())) {
        image = Magick::Image();
        return false;
    }

    Magick::Image readImage;
    // Only the first frame: a 300-page TIFF or PDF must not decode every page for one image.
    readImage.subImage(0);
    readImage.subRange(1);
    if (previewMode)
        AttachProgressMonitor(readImage);
    if (useHint)
        readImage.defineValue("jpeg", "size",
                              QString("%1x%2").arg(plan.Hint.width()).arg(plan.Hint.height())
                                  .toStdString());
    // The APPn blocks are given back after the read, their EXIF tags left untouched.
    QList<JpegHeader::SAppProfile> skipped;
    const bool skipApp = !exifTexts && ImageInput::SkippableAppProfiles(file, skipped);
    if (skipApp)
        readImage.defineValue("profile", "skip", "APP");
    try {
        readImage.read(file.constData());
    } catch (const Magick::Warning& warning) {
        LogDebug("CImageManager::ReadMagick", QString("Warning: %1").arg(warning.what()));
    } catch (const std::exception& e) {
        LogDebug("CImageManager::ReadMagick",
                 QString("An unknown error occured while loading the image. ") + e.what());
        ImageInput::NoteGhostscriptFailure(file);
        image = Magick::Image();
        return false;
    }
    if (!readImage.isValid() || readImage.columns() == 0 || readImage.rows() == 0) {
        LogDebug("CImageManager::ReadMagick", "An unknown error occured while loading the image.");
        ImageInput::NoteGhostscriptFailure(file);
        image = Magick::Image();
        return false;
    }
    if (skipApp) {
        MagickCore::DeleteImageOption(readImage.imageInfo(), "profile:skip");
        ImageInput::RestoreAppProfiles(readImage.image(), skipped);
    }

    try {
        properties = PropertiesFromImage(readImage);
        if (useHint && plan.FullSize.isValid()) {
            // The photo is the full-size one; only its pixels were decoded smaller.
            const QSize shown = UprightPhoto::ShownSize(plan.FullSize, LeanTurn::Orientation(readImage));
            properties.Width = shown.width();
            properties.Height = shown.height();
        }
        sourceIsCMYK = readImage.colorSpace() == Magick::CMYKColorspace;
        try {
            sourceProfile = readImage.profile("ICC");
        } catch (const std::exception&) {
            sourceProfile = Magick::Blob();
        }

        if (sourceIsCMYK) {
            profiles->Load(CColorProfiles::SRGB);
            profiles->Load(CColorProfiles::CMYK);
            const Magick::Blob srgb = profiles->Profile(CColorProfiles::SRGB);
            const Magick::Blob cmyk = profiles->Profile(CColorProfiles::CMYK);
            if (sourceProfile.length() == 0)
                CColorProfiles::Assign(readImage, cmyk);   // attaches: pixels untouched
            if (sourceProfile.length() > 0 || cmyk.length() > 0)
                CColorProfiles::Assign(readImage, srgb);   // converts from the attached one
            if (readImage.colorSpace() == Magick::CMYKColorspace) {
                // No profiles to convert with: the plain conversion still gives RGB pixels.
                LogDebug("CImageManager::ReadMagick", "- CMYK converted without profiles");
                readImage.colorSpace(Magick::sRGBColorspace);
            }
        }
        // The photo is edited and written as it is seen; it then carries orientation 1.
        if (TurnUpright(readImage))
            properties.Orientation = 1;
    } catch (const Magick::Warning& warning) {
        LogDebug("CImageManager::ReadMagick", QString("Warning: %1").arg(warning.what()));
    } catch (const std::exception& e) {
        LogDebug("CImageManager::ReadMagick",
                 QString("An unknown error occured while loading the image. ") + e.what());
        image = Magick::Image();
        return false;
    }
    image = readImage;
    return true;
}

bool CImageManager::ReadProperties(const QString& photoPath)
{
    if (photoPath.isEmpty())
        return false;
    if (GetReader(photoPath) == 2)
        return ReadRawProperties(photoPath);

    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty())
        return false;
    // A local image: the engine object's current image stays as it is.
    Magick::Image pinged;
    pinged.subImage(0);
    pinged.subRange(1);
    try {
        pinged.ping(file.constData());
    } catch (const Magick::Warning&) {
    } catch (const std::exception& e) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    if (!pinged.isValid() || pinged.columns() == 0) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    try {
        properties = PropertiesFromImage(pinged);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

int CImageManager::GetPageCount(const QString& photoPath)
{
    // RAW files are one page, and pinging them would start ImageMagick's RAW delegate.
    if (GetReader(photoPath) == 2)
        return ImageInput::SafeInputPath(photoPath).isEmpty() ? 0 : 1;
    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty() || file.size() >= MagickPathExtent)
        return 0;
    // A JPEG holds one picture: its header says so without an ImageMagick pass.
    ImageInput::SPing header;
    if (ImageInput::PingJpegHeader(file, header))
        return 1;

    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    MagickCore::Image* list = nullptr;
    if (ImageInput::RendersWithGhostscript(file)) {
        // ImageMagick 6 cannot ping through Ghostscript: it renders pages of no height and
        // returns nothing. Rendering at a tiny density counts the pages cheaply.
        MagickCore::CloneString(&info->density, "4x4");
        list = MagickCore::ReadImage(info, exception);
    } else {
        list = MagickCore::PingImages(info, exception);
    }
    int count = 0;
    // A list that came with a warning still counts; an error counts nothing.
    if (list && exception->severity < MagickCore::ErrorException)
        count = int(MagickCore::GetImageListLength(list));
    else if (exception->reason)
        LogDebug("CImageManager::GetPageCount", QString("! ") + exception->reason);
    if (count == 0)
        ImageInput::NoteGhostscriptFailure(file);
    if (list)
        MagickCore::DestroyImageList(list);
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    return count;
}

#include "engine/formats/MagickReader.h"

#include "engine/formats/ColorProfiles.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/LeanTurn.h"
#include "engine/formats/MagickFailure.h"
#include "engine/formats/PhotoProperties.h"
#include "engine/formats/ReadOrientation.h"
#include "engine/formats/UprightPhoto.h"
#include "model/Utils.h"

CMagickReader::CMagickReader(CColorProfiles* profiles, bool previewMode, bool exifTexts,
                             std::function<void(Magick::Image&)> attachMonitor)
    : profiles(profiles),
      previewMode(previewMode),
      exifTexts(exifTexts),
      attachMonitor(std::move(attachMonitor))
{
}

bool CMagickReader::TurnUpright(Magick::Image& target, bool previewMode)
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

bool CMagickReader::Read(const QString& photoPath, const SReducedDecode& plan,
                         SDecodedPhoto& photo) const
{
    Magick::Image& image = photo.Image;
    SImageProperties& properties = photo.Properties;

    const QByteArray file = ImageInput::SafeInputPath(photoPath, &photo.Failure);
    if (file.isEmpty()) {
        LogDebug("CImageManager::ReadMagick", "! not a readable file: " + photoPath);
        image = Magick::Image();
        return false;
    }
    // A reduced decode needs only the memory of the smaller picture.
    const bool useHint = !previewMode && plan.Hint.isValid();
    if (!ImageInput::WithinPixelLimits(file, false, useHint ? plan.Hint : QSize(), &photo.Failure)) {
        image = Magick::Image();
        return false;
    }

    Magick::Image readImage;
    // Only the first frame: a 300-page TIFF or PDF must not decode every page for one image.
    readImage.subImage(0);
    readImage.subRange(1);
    if (previewMode)
        attachMonitor(readImage);
    if (useHint)
        readImage.defineValue("jpeg", "size",
                              QString("%1x%2").arg(plan.Hint.width()).arg(plan.Hint.height())
                                  .toStdString());
    // The APPn blocks are given back after the read, their EXIF tags left untouched.
    QList<JpegHeader::SAppProfile> skipped;
    const bool skipApp = !exifTexts && ImageInput::SkippableAppProfiles(file, skipped);
    if (skipApp)
        readImage.defineValue("profile", "skip", "APP");
    // A warning that leaves no picture is why the read failed.
    QString warned;
    try {
        ImageInput::ReadSnapshot(readImage, file, false);
    } catch (const Magick::Warning& warning) {
        LogDebug("CImageManager::ReadMagick", QString("Warning: %1").arg(warning.what()));
        warned = MagickFailure::Reason(warning.what(), file);
        photo.DataEndedEarly = MagickFailure::DataEndedEarly(warning.what());
    } catch (const std::exception& e) {
        LogDebug("CImageManager::ReadMagick",
                 QString("An unknown error occured while loading the image. ") + e.what());
        photo.Failure = MagickFailure::Reason(e.what(), file);
        ImageInput::NoteGhostscriptFailure(file);
        image = Magick::Image();
        return false;
    }
    if (!readImage.isValid() || readImage.columns() == 0 || readImage.rows() == 0) {
        photo.Failure = warned;
        LogDebug("CImageManager::ReadMagick", "An unknown error occured while loading the image.");
        ImageInput::NoteGhostscriptFailure(file);
        image = Magick::Image();
        return false;
    }
    readImage.modifyImage();
    if (skipApp) {
        MagickCore::DeleteImageOption(readImage.imageInfo(), "profile:skip");
        ImageInput::RestoreAppProfiles(readImage.image(), skipped);
    }
    ReadOrientation::Settle(readImage.image(), file);

    try {
        properties = PhotoProperties::FromImage(readImage);
        if (useHint && plan.FullSize.isValid()) {
            // The photo is the full-size one; only its pixels were decoded smaller.
            const QSize shown = UprightPhoto::ShownSize(plan.FullSize, LeanTurn::Orientation(readImage));
            properties.Width = shown.width();
            properties.Height = shown.height();
        }
        photo.SourceIsCMYK = readImage.colorSpace() == Magick::CMYKColorspace;
        try {
            photo.SourceProfile = readImage.profile("ICC");
        } catch (const std::exception&) {
            photo.SourceProfile = Magick::Blob();
        }

        if (photo.SourceIsCMYK) {
            profiles->Load(CColorProfiles::SRGB);
            profiles->Load(CColorProfiles::CMYK);
            const Magick::Blob srgb = profiles->Profile(CColorProfiles::SRGB);
            const Magick::Blob cmyk = profiles->Profile(CColorProfiles::CMYK);
            if (photo.SourceProfile.length() == 0)
                CColorProfiles::Assign(readImage, cmyk);   // attaches: pixels untouched
            if (photo.SourceProfile.length() > 0 || cmyk.length() > 0)
                CColorProfiles::Assign(readImage, srgb);   // converts from the attached one
            if (readImage.colorSpace() == Magick::CMYKColorspace) {
                // No profiles to convert with: the plain conversion still gives RGB pixels.
                LogDebug("CImageManager::ReadMagick", "- CMYK converted without profiles");
                readImage.colorSpace(Magick::sRGBColorspace);
            }
        }
        // The photo is edited and written as it is seen; it then carries orientation 1.
        if (TurnUpright(readImage, previewMode))
            properties.Orientation = 1;
    } catch (const Magick::Warning& warning) {
        LogDebug("CImageManager::ReadMagick", QString("Warning: %1").arg(warning.what()));
    } catch (const std::exception& e) {
        LogDebug("CImageManager::ReadMagick",
                 QString("An unknown error occured while loading the image. ") + e.what());
        photo.Failure = MagickFailure::Reason(e.what(), file);
        image = Magick::Image();
        return false;
    }
    image = readImage;
    return true;
}

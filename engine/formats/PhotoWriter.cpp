#include "engine/formats/PhotoWriter.h"

#include "engine/formats/ColorProfiles.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/ImageWriter.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

namespace {

bool IsJpeg(const QString& extension) { return extension == "JPG" || extension == "JPEG"; }
bool IsTiff(const QString& extension) { return extension == "TIF" || extension == "TIFF"; }

const char* const software = "Glimmerset";

}

CPhotoWriter::CPhotoWriter(CUserProfile* settings, CColorProfiles* profiles, bool sourceIsCMYK,
                           const Magick::Blob& sourceProfile,
                           std::vector<ImageWriter::SEncodedFile>* keepEncoded)
    : settings(settings),
      profiles(profiles),
      sourceIsCMYK(sourceIsCMYK),
      sourceProfile(sourceProfile),
      keepEncoded(keepEncoded)
{
}

void CPhotoWriter::SetCompression(Magick::Image& target, const QString& extension) const
{
    if (!settings)
        return;
    if (IsTiff(extension)) {
        static const Magick::CompressionType tiff[] = {
            Magick::LZWCompression,    Magick::RLECompression, Magick::ZipCompression,
            Magick::JPEGCompression,   Magick::FaxCompression, Magick::Group4Compression,
            Magick::NoCompression};
        const int alg = settings->TiffAlg;
        if (alg >= 0 && alg < 7)
            target.compressType(tiff[alg]);
    } else if (extension == "PDF") {
        static const Magick::CompressionType pdf[] = {
            Magick::JPEGCompression, Magick::LZWCompression, Magick::RLECompression,
            Magick::ZipCompression};
        const int alg = settings->PdfAlg;
        if (alg >= 0 && alg < 4)
            target.compressType(pdf[alg]);
    }
}

void CPhotoWriter::SetOutputColorProfile(Magick::Image& target, const QString& extension) const
{
    if (!settings || !(IsJpeg(extension) || IsTiff(extension)))
        return;
    const bool jpeg = IsJpeg(extension);
    const int type = jpeg ? settings->JpegType : settings->TiffType;
    const bool cmykOut = jpeg ? type == 2 : type == 4;
    const bool customOut = jpeg ? type == 3 : type == 5;

    profiles->Load(CColorProfiles::SRGB);
    const Magick::Blob srgb = profiles->Profile(CColorProfiles::SRGB);
    auto assign = [&target](const Magick::Blob& profile) {
        CColorProfiles::Assign(target, profile);
    };
    auto assignRgbSource = [&]() {
        if (!sourceIsCMYK)
            assign(sourceProfile.length() > 0 ? sourceProfile : srgb);
    };

    if (cmykOut) {
        profiles->Load(CColorProfiles::CMYK);
        assignRgbSource();
        assign(sourceIsCMYK && sourceProfile.length() > 0
                   ? sourceProfile
                   : profiles->Profile(CColorProfiles::CMYK));
    } else if (customOut) {
        profiles->Load(CColorProfiles::Custom);
        assignRgbSource();
        assign(profiles->Profile(CColorProfiles::Custom));
    } else if (sourceIsCMYK) {
        assign(srgb);
    }
}

void CPhotoWriter::SetColorType(Magick::Image& target, const QString& extension) const
{
    if (!settings || !(IsJpeg(extension) || IsTiff(extension)))
        return;
    SetOutputColorProfile(target, extension);
    if (IsJpeg(extension)) {
        switch (settings->JpegType) {
        case 0: target.type(Magick::GrayscaleType); break;
        case 1: target.type(Magick::TrueColorType); break;
        case 2: target.type(Magick::ColorSeparationType); break;
        default: break;
        }
    } else {
        switch (settings->TiffType) {
        case 0: target.type(Magick::BilevelType); break;
        case 1: target.type(Magick::PaletteType); break;
        case 2: target.type(Magick::TrueColorType); break;
        case 3: target.type(Magick::TrueColorMatteType); break;
        case 4: target.type(Magick::ColorSeparationType); break;
        default: break;
        }
    }
}

// The option steps of a write. `single` marks an image written on its own (it carries the
// software tag, interlacing and the JPEG size limit); pages of multi-page outputs do not.
void CPhotoWriter::PrepareForWrite(Magick::Image& target, const QString& extension,
                                   bool single) const
{
    target.depth(8);
    if (single && extension == "PNG")
        target.quality(settings && settings->PNGComp != 0 ? 100 : 0);
    else if (settings)
        target.quality(size_t(qBound(0, settings->Quality, 100)));
    SetCompression(target, extension);
    SetColorType(target, extension);
    ImageWriter::SetWellFormedOrientation(target);
    if (!single || !settings)
        return;

    target.attribute("exif:Software", software);
    if (IsJpeg(extension))
        ImageWriter::SetExifSoftware(target, software);
    else if (IsTiff(extension))
        target.artifact("tiff:software", software);   // the TIFF writer reads it as an artifact

    static const Magick::InterlaceType interlace[] = {
        Magick::NoInterlace, Magick::LineInterlace, Magick::PlaneInterlace,
        Magick::PartitionInterlace};
    const int mode = settings->Interlaced;
    target.interlaceType(mode >= 0 && mode < 4 ? interlace[mode] : Magick::NoInterlace);

    if (settings->FixedSize && extension == "JPG")
        target.defineValue("jpeg", "extent",
                           QString::asprintf("%ldkb", long(settings->FileSize)).toStdString());
}

bool CPhotoWriter::WriteOne(Magick::Image& target, const QString& outputPath, bool single) const
{
    const QString extension = ImageInput::Extension(outputPath);
    const QString coder = ImageWriter::CoderForExtension(extension);
    if (coder.isEmpty()) {
        LogDebug("CImageManager::Write", "! no writer for " + outputPath);
        return false;
    }
    try {
        PrepareForWrite(target, extension, single);
        return ImageWriter::WriteImage(target, coder, outputPath, keepEncoded);
    } catch (const std::exception& e) {
        LogDebug("CImageManager::Write", QString("! ") + e.what());
        return false;
    }
}

bool CPhotoWriter::WritePage(Magick::Image& page, const QString& outputPath, size_t index, size_t count) const
{
    return WriteOne(page, count == 1 ? outputPath : ImageWriter::PageFileName(outputPath, int(index)), false);
}

bool CPhotoWriter::WritePages(Magick::Image& image, std::vector<Magick::Image>& pages,
                              const QString& outputPath, bool adjoin, int multipageMode) const
{
    const QString extension = ImageInput::Extension(outputPath);
    const QString coder = ImageWriter::CoderForExtension(extension);
    if (coder.isEmpty()) {
        LogDebug("CImageManager::WritePages", "! no writer for " + outputPath);
        return false;
    }
    // A single output document (adjoin) always holds every page; the option governs only
    // how the pages of one multi-page source are written.
    const int mode = adjoin ? 0 : multipageMode;
    bool ok = false;
    try {
        if (mode == 1) {
            // The flattened image gets the same output options as any single image.
            ok = image.isValid() && WriteOne(image, outputPath, false);
        } else if (pages.empty()) {
            ok = false;
        } else if (mode == 2) {
            ok = WriteOne(pages.front(), outputPath, false);
        } else if (pages.size() > 1 && adjoin && ImageWriter::CoderHoldsFrames(coder)) {
            for (Magick::Image& page : pages)
                PrepareForWrite(page, extension, false);
            ok = ImageWriter::WriteFrames(pages, coder, outputPath, keepEncoded);
        } else {
            ok = true;
            for (size_t i = 0; i < pages.size() && ok; ++i)
                ok = WritePage(pages[i], outputPath, i, pages.size());
        }
    } catch (const std::exception& e) {
        LogDebug("CImageManager::WritePages", QString("! ") + e.what());
        ok = false;
    }
    if (ok)
        pages.clear();
    return ok;
}

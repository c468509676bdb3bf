#pragma once
#include <Magick++.h>
#include <QString>
#include <vector>

class CUserProfile;
class CColorProfiles;
namespace ImageWriter {
struct SEncodedFile;
}

// Writes finished pictures with the output options of the settings: quality, compression,
// colour type and profile, software tag, interlacing, and the JPEG size limit.
class CPhotoWriter
{
public:
    // sourceIsCMYK and sourceProfile describe the photo the pictures come from. With
    // keepEncoded, the files are encoded into it for the caller to save instead of saved.
    CPhotoWriter(CUserProfile* settings, CColorProfiles* profiles, bool sourceIsCMYK,
                 const Magick::Blob& sourceProfile,
                 std::vector<ImageWriter::SEncodedFile>* keepEncoded);

    void SetCompression(Magick::Image& target, const QString& extension) const;
    void SetColorType(Magick::Image& target, const QString& extension) const;
    void SetOutputColorProfile(Magick::Image& target, const QString& extension) const;
    // `single` marks an image written on its own; pages of multi-page outputs are not.
    bool WriteOne(Magick::Image& target, const QString& outputPath, bool single) const;
    // Writes the pages in the multi-page write mode (0 every page, 1 the flattened image,
    // 2 the first page); adjoin puts them in one document where the format holds frames.
    // The pages are released once written.
    bool WritePages(Magick::Image& image, std::vector<Magick::Image>& pages,
                    const QString& outputPath, bool adjoin, int multipageMode) const;
    // Writes page `index` of `count` pages that each go to a file of their own
    // (ImageWriter::PageFileName), or to outputPath when there is one page.
    bool WritePage(Magick::Image& page, const QString& outputPath, size_t index, size_t count) const;

private:
    void PrepareForWrite(Magick::Image& target, const QString& extension, bool single) const;

    CUserProfile* settings;
    CColorProfiles* profiles;
    bool sourceIsCMYK;
    Magick::Blob sourceProfile;
    std::vector<ImageWriter::SEncodedFile>* keepEncoded;
};

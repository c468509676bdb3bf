#pragma once
#include "engine/formats/ImageProperties.h"
#include "engine/formats/ReducedDecode.h"

#include <Magick++.h>
#include <QString>
#include <functional>

class CColorProfiles;

// What reading one photo leaves: the picture, upright and in RGB, with what it came with.
struct SDecodedPhoto
{
    Magick::Image Image;          // empty when the read failed
    SImageProperties Properties;
    bool SourceIsCMYK = false;
    Magick::Blob SourceProfile;   // the photo's own ICC profile, if any
    QString Failure;              // why the read failed, in plain words; empty when nothing said
    // The decoder warned that the picture data ended before the picture did (a file cut
    // short): the picture was read, its missing rows filled in.
    bool DataEndedEarly = false;
};

// Reads the first picture of a file ImageMagick decodes (everything but RAW files): at
// reduced size when a plan says so, CMYK turned into RGB, turned upright.
class CMagickReader
{
public:
    // previewMode: the read reports its progress through attachMonitor and turns photos
    // ImageMagick's own way. exifTexts: see CImageManager::SetExifTexts.
    CMagickReader(CColorProfiles* profiles, bool previewMode, bool exifTexts,
                  std::function<void(Magick::Image&)> attachMonitor);

    bool Read(const QString& photoPath, const SReducedDecode& plan, SDecodedPhoto& photo) const;

    // Turns a photo stored sideways or mirrored upright and marks it top-left (UprightPhoto);
    // false when it needs no turn.
    static bool TurnUpright(Magick::Image& target, bool previewMode);

private:
    CColorProfiles* profiles;
    bool previewMode;
    bool exifTexts;
    std::function<void(Magick::Image&)> attachMonitor;
};

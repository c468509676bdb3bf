#pragma once
#include <QSize>
#include <QString>

namespace Magick {
class Image;
}
class CUserProfile;
struct SImageProperties;
struct SProgressStatus;
struct SRawRequest;

// Camera RAW files, decoded by LibRaw.
namespace RawReader {

// LibRaw's identify step only (sensor size, date, make, model); false when it cannot tell.
bool Identify(const QString& photoPath, SRawRequest& request);
// The size of the picture LibRaw decodes (upright, stretched to square pixels); an empty size
// when it cannot tell.
QSize Size(const QString& photoPath);
// The properties the identify step gives; untouched when it cannot tell.
bool ReadProperties(const QString& photoPath, SImageProperties& properties);
// Decodes the photo with the RAW settings of settings (may be null) into image and fills
// properties (which start empty). With progress, the decoder reports to it. With halfSize the
// picture has half the sides (a quick decode for a preview's copy); the properties still give
// the photo's full size. A file refused before LibRaw reads it says why in *failure.
bool Read(const QString& photoPath, const CUserProfile* settings, SProgressStatus* progress,
          Magick::Image& image, SImageProperties& properties, bool halfSize = false,
          QString* failure = nullptr);

}

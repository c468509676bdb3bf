#pragma once
#include "engine/formats/ImageProperties.h"

#include <QString>

// What the lists read of a photo without decoding it, on their threads. The same reads as the
// engine's image manager, without building one: a manager holds a dozen empty ImageMagick
// pictures (about half a megabyte), which every thread that made one would keep in its heap.
namespace PhotoFacts {

// The photo's properties (LibRaw's identify step for RAW files, an ImageMagick ping for the
// others); false, and properties untouched, when they cannot be read.
bool ReadProperties(const QString& path, SImageProperties& properties);

// The plain-text tooltip of a photo row, from its file and properties.
QString InfoText(const QString& path);

}

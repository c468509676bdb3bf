#pragma once
#include "engine/formats/ImageProperties.h"

#include <QString>

// Expands the bracketed keywords of a text watermark for one photo. Tokens are replaced
// case-sensitively in a fixed order, so a replacement that contains a later token is expanded
// again by that later step ("[Ext].jpg" as a file name gives "jpg" for "[Filename]"); unknown
// tokens stay as typed. path is the photo's full path with "/" separators.
QString ExpandTextKeywords(const QString& text, const SImageProperties& properties,
                           const QString& path);

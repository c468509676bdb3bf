#pragma once
#include "engine/formats/ImageProperties.h"

#include <QString>

// The multi-line information text of a photo (list tooltips), from what is known of the file:
// properties is null when they could not be read, refusal then why the file is not read at all
// (empty when it is read). Kept apart from the read so the wording can be checked without real
// photos.
QString FormatPhotoInfoText(const QString& path, bool exists, qint64 fileSize,
                            const SImageProperties* properties, const QString& refusal = QString());

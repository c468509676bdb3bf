#pragma once
#include "engine/formats/ReducedDecode.h"

#include <QSize>
#include <QString>

// The pixel memory a read takes at its peak.
namespace DecodedMemory {

// Bytes of pixel memory that reading the photo takes at its peak, learnt without decoding
// it (a ping, or the RAW decoder's identify step, for a RAW file). Honours a reduced-decode
// plan and, with allPages, counts every page. -1 when the file cannot be pinged. With size,
// also the size of the decoded picture (the first page) upright; with turned, whether reading
// turns it upright.
qint64 Bytes(const QString& photoPath, bool raw, const SReducedDecode& plan, bool allPages,
             QSize* decodedSize, bool* turned);

}

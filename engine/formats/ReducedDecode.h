#pragma once
#include "model/FilterRecord.h"

#include <QList>
#include <QSize>
#include <QString>

// Decoding a JPEG at reduced size for a batch whose first size-changing filter shrinks the
// photo at least twofold (see ReducedDecode::Plan).
struct SReducedDecode
{
    QSize Hint;             // "jpeg:size" in the file's stored orientation; empty: decode fully
    QSize FullSize;         // the photo's stored size, from the ping
    int ResizeIndex = -1;   // position of the Resize record in the list given
    SFilterRecord Resize;   // that record in exact pixels, to apply in its place
    bool RawHalfSize = false;   // a RAW photo decoded at half its sides (a preview's copy)
};

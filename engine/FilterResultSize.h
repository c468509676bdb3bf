#pragma once
#include "model/FilterRecord.h"

#include <QtGlobal>

// The size of the picture a filter record makes of a photo, known before the filter runs, so
// that a result the pixel memory cannot hold is refused before it is made. Sides are doubles:
// hand-edited records can ask for sizes no integer holds.
namespace FilterResultSize {

struct SSize
{
    double Width = 0;
    double Height = 0;
};

// The largest picture the record can make of a width × height photo. A random frame style
// counts as the style with the largest frame; filters that keep or shrink the size give the
// photo's size (turned, for a quarter turn).
SSize Of(const SFilterRecord& record, double width, double height);

// Bytes of pixel memory of that picture.
qint64 Bytes(const SFilterRecord& record, qint64 width, qint64 height);

}

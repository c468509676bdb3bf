#pragma once
#include "engine/formats/ReducedDecode.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QString>

namespace ReducedDecode {

// Decides whether a JPEG can be decoded at reduced size for this filter list: the first
// active record that changes the size is a Resize that shrinks the (turned) photo at least
// twofold both ways, and the records before it only turn or flip it.
bool Plan(const QString& photoPath, const QList<SFilterRecord>& list, SReducedDecode& plan);

}

#pragma once
#include <QList>
#include <cstdint>

class CFilterWork;

// Finds the work of a filter by its type id: the one place in the engine that knows every filter.
namespace FilterRegistry {

// The work of filter type id, or nullptr for an id no filter has.
const CFilterWork* Find(int32_t id);

// Every filter's work, in catalogue order.
const QList<const CFilterWork*>& All();

}

#include "filters/FilterWidgets.h"

#include "model/FilterRecord.h"

// Widget classes, one include each.
#include "filters/FilterBlank.h"
#include "filters/FilterCustomMask.h"
#include "filters/FilterLogo.h"
#include "filters/FilterText.h"

namespace {

template <class Widget>
SFilterWidget Make(int32_t typeId, QWidget* parent)
{
    auto* widget = new Widget(parent, typeId);
    return {widget, widget};
}

}

// One case per type id, each with a blank line around it.
SFilterWidget CreateFilterWidget(int32_t typeId, QWidget* parent)
{
    switch (typeId) {

    case FilterId::Text:
        return Make<CFilterText>(typeId, parent);

    case FilterId::Logo:
        return Make<CFilterLogo>(typeId, parent);

    case FilterId::Mask:
        return Make<CFilterCustomMask>(typeId, parent);

    case FilterId::AutoRotate:
        return Make<CFilterBlank>(typeId, parent);

    default:
        break;
    }
    return {};
}

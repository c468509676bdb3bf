#include "filters/FilterWidgets.h"

#include "model/FilterRecord.h"

// Widget classes, one include each.
#include "filters/FilterBlank.h"
#include "filters/FilterCrop.h"
#include "filters/FilterCustomMask.h"
#include "filters/FilterFrame.h"
#include "filters/FilterLogo.h"
#include "filters/FilterRaise.h"
#include "filters/FilterResize.h"
#include "filters/FilterRotate.h"
#include "filters/FilterShadow.h"
#include "filters/FilterSimpleBorder.h"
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

    case FilterId::Rotate:
        return Make<CFilterRotate>(typeId, parent);

    case FilterId::Crop:
        return Make<CFilterCrop>(typeId, parent);

    case FilterId::Resize:
        return Make<CFilterResize>(typeId, parent);

    case FilterId::ShapeFrame:
        return Make<CFilterShapeFrame>(typeId, parent);

    case FilterId::GrungeFrame:
        return Make<CFilterGrungeFrame>(typeId, parent);

    case FilterId::PictureFrame:
        return Make<CFilterPictureFrame>(typeId, parent);

    case FilterId::VintageFrame:
        return Make<CFilterVintageFrame>(typeId, parent);

    case FilterId::SimpleBorder:
        return Make<CFilterSimpleBorder>(typeId, parent);

    case FilterId::Shadow:
        return Make<CFilterShadow>(typeId, parent);

    case FilterId::Raise:
        return Make<CFilterRaise>(typeId, parent);

    default:
        break;
    }
    return {};
}

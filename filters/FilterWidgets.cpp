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

struct SFactory
{
    int32_t TypeId;
    SFilterWidget (*Create)(int32_t typeId, QWidget* parent);
};

// The settings widget of every filter type.
constexpr SFactory Factories[] = {
    {FilterId::Text, Make<CFilterText>},
    {FilterId::Logo, Make<CFilterLogo>},
    {FilterId::Mask, Make<CFilterCustomMask>},
    {FilterId::AutoRotate, Make<CFilterBlank>},
    {FilterId::Rotate, Make<CFilterRotate>},
    {FilterId::Crop, Make<CFilterCrop>},
    {FilterId::Resize, Make<CFilterResize>},
    {FilterId::ShapeFrame, Make<CFilterShapeFrame>},
    {FilterId::GrungeFrame, Make<CFilterGrungeFrame>},
    {FilterId::PictureFrame, Make<CFilterPictureFrame>},
    {FilterId::VintageFrame, Make<CFilterVintageFrame>},
    {FilterId::SimpleBorder, Make<CFilterSimpleBorder>},
    {FilterId::Shadow, Make<CFilterShadow>},
    {FilterId::Raise, Make<CFilterRaise>},
};

}

SFilterWidget CreateFilterWidget(int32_t typeId, QWidget* parent)
{
    for (const SFactory& factory : Factories) {
        if (factory.TypeId == typeId)
            return factory.Create(typeId, parent);
    }
    return {};
}

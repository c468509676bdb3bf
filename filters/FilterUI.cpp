#include "filters/FilterUI.h"

#include "engine/ImageManager.h"
#include "preview/ControlImage.h"

CFilterUI::CFilterUI(int32_t typeId)
    : FiltersEnum(CFiltersEnum::GetInstance())
    , FilterType(typeId)
{
    // Ids beyond 16 bits name no catalogue row.
    if (typeId > 0 && typeId <= 0xFFFF)
        FilterInfo = FiltersEnum->GetFilterById(uint16_t(typeId));
}

CFilterUI::~CFilterUI() = default;

void CFilterUI::ReadImageProperties()
{
    ImageWidth = 0;
    ImageHeight = 0;
    ImageAspect = 1.0;
    if (Image.Path.isEmpty())
        return;
    CImageManager manager;
    if (!manager.ReadProperties(Image.Path))
        return;
    const SImageProperties properties = manager.GetImageInfo();
    if (properties.Width <= 0 || properties.Height <= 0)
        return;
    ImageWidth = properties.Width;
    ImageHeight = properties.Height;
    ImageAspect = double(ImageWidth) / double(ImageHeight);
}

void CFilterUI::PreviewFilter(SFilterRecord rec)
{
    rec.Id = FilterType;
    rec.Name = FilterInfo.Name;
    rec.Active = true;
    if (!ControlImageFiltered)
        return;
    ControlImageFiltered->ClearFilters();
    ControlImageFiltered->AddFilters({rec});
    ControlImageFiltered->StartPreview(Image.Path);
}

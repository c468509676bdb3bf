#include "model/FiltersEnum.h"

#include "model/FilterRecord.h"
#include "model/SharedTexts.h"
#include "model/Utils.h"

#include <QCoreApplication>

CFiltersEnum* CFiltersEnum::m_instance = nullptr;

CFiltersEnum* CFiltersEnum::GetInstance()
{
    if (!m_instance)
        m_instance = new CFiltersEnum();
    return m_instance;
}

void CFiltersEnum::DeleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CFiltersEnum::CFiltersEnum()
{
    // Records travel by value through queued signals (settings widgets, preview view).
    RegisterFilterRecordMetaType();
}

CFiltersEnum::~CFiltersEnum()
{
    Rows.clear();
    if (m_instance == this)
        m_instance = nullptr;
}

void CFiltersEnum::GenerateList()
{
    LogDebug(QStringLiteral("CFiltersEnum::GenerateList"));

    const QString marks = tr("Marks");
    const QString transform = tr("Transform");
    const QString border = tr("Border");

    namespace T = SharedTexts;
    AddFilter(FilterId::Text, tr("Text"), marks, T::FilterText, 2);
    AddFilter(FilterId::Logo, tr("Logo"), marks, T::FilterLogo, 3);
    AddFilter(FilterId::Mask, tr("Mask"), marks, T::FilterMask, 3);
    AddFilter(FilterId::ShapeFrame, tr("Shape Frame"), border, T::FilterShapeFrame, 0);
    AddFilter(FilterId::GrungeFrame, tr("Grunge Frame"), border, T::FilterGrungeFrame, 1);
    AddFilter(FilterId::PictureFrame, tr("Picture Frame"), border, T::FilterPictureFrame, 2);
    AddFilter(FilterId::VintageFrame, tr("Vintage Frame"), border, T::FilterVintageFrame, 3);
    AddFilter(FilterId::Raise, tr("Raise"), border, T::FilterRaise, 4);
    AddFilter(FilterId::Shadow, tr("Shadow"), border, T::FilterShadow, 5);
    AddFilter(FilterId::SimpleBorder, tr("Simple Border"), border, T::FilterSimpleBorder, 6);
    AddFilter(FilterId::AutoRotate, tr("Auto Rotate"), transform, T::FilterAutoRotate, 0);
    AddFilter(FilterId::Crop, tr("Crop"), transform, T::FilterCrop, 3);
    AddFilter(FilterId::Resize, tr("Resize"), transform, T::FilterResize, 5);
    AddFilter(FilterId::Rotate, tr("Rotate"), transform, T::FilterRotate, 8);
}

void CFiltersEnum::AddFilter(uint16_t id, const QString& name, const QString& category,
                             const char* description, int32_t icon)
{
    SFilterInfo row;
    row.Id = id;
    row.Name = name;
    row.Description = SharedTexts::Translate(description);
    row.Category = category;
    row.Icon = icon;
    Rows.append(row);
}

SFilterInfo CFiltersEnum::GetFilterById(uint16_t id) const
{
    for (const SFilterInfo& row : Rows) {
        if (row.Id == id)
            return row;
    }
    return SFilterInfo();
}

SFilterInfo CFiltersEnum::GetFilterByName(const QString& name) const
{
    for (const SFilterInfo& row : Rows) {
        if (row.Name == name)
            return row;
    }
    return SFilterInfo();
}

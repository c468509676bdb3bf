#include "model/ListFilters.h"

#include "model/ListImages.h"
#include "model/Utils.h"

CListFilters* CListFilters::m_instance = nullptr;

CListFilters* CListFilters::GetInstance()
{
    if (!m_instance)
        m_instance = new CListFilters();
    return m_instance;
}

void CListFilters::DeleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CListFilters::~CListFilters()
{
    Filters.clear();
    if (m_instance == this)
        m_instance = nullptr;
}

void CListFilters::AddFilter(SFilterRecord record)
{
    Filters.append(record);
}

void CListFilters::MoveFilter(int32_t from, int32_t to)
{
    MoveListItem(Filters, from, to);
}

bool CListFilters::RemoveFilter(int index)
{
    if (index < 0 || index >= Filters.size())
        return false;
    Filters.removeAt(index);
    return true;
}

void CListFilters::SetFilter(int index, SFilterRecord record)
{
    if (index < 0 || index >= Filters.size()) {
        LogDebug(QStringLiteral("! CListFilters::SetFilter"),
                 QStringLiteral("index %1 outside the list").arg(index));
        return;
    }
    Filters[index] = record;
}

bool CListFilters::IsEmpty() const
{
    return Filters.isEmpty();
}

int CListFilters::GetActiveCount() const
{
    int active = 0;
    for (const SFilterRecord& record : Filters) {
        if (record.Active)
            ++active;
    }
    return active;
}

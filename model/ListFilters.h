#pragma once
#include "model/FilterRecord.h"

#include <QList>
#include <QObject>
#include <cstdint>

// The project's filters in the order in which they are applied. GUI thread only; workers
// read it during the modal batch run.
class CListFilters : public QObject
{
    Q_OBJECT

public:
    static CListFilters* GetInstance();
    static void DeleteInstance();
    ~CListFilters() override;

    void AddFilter(SFilterRecord record);
    // Same gap rule as CListImages::MoveImage; Step 2 moves up with (i, i-1), down with (i+1, i).
    void MoveFilter(int32_t from, int32_t to);
    // False, and nothing changes, when index is negative or not below the count.
    bool RemoveFilter(int index);
    // Replaces the record at index; an index outside the list changes nothing.
    void SetFilter(int index, SFilterRecord record);
    bool IsEmpty() const;
    int GetActiveCount() const;

    QList<SFilterRecord> Filters;

private:
    CListFilters() = default;
    static CListFilters* m_instance;
};

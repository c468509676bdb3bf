#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>

// One row of the filter catalogue.
struct SFilterInfo
{
    uint16_t Id = 0;
    QString Name;          // translated
    QString Description;   // translated
    QString Category;      // translated group name: "Marks", "Border" or "Transform"
    int32_t Icon = 0;      // column in the group's row of the filter icon strips
};

// The 14 filters the program offers. Empty until GenerateList runs; the rows never change
// afterwards, so a language change applies after a restart only.
class CFiltersEnum : public QObject
{
    Q_OBJECT

public:
    static CFiltersEnum* GetInstance();
    static void DeleteInstance();
    ~CFiltersEnum() override;

    void GenerateList();
    // description is the untranslated shared text; it is translated here.
    void AddFilter(uint16_t id, const QString& name, const QString& category,
                   const char* description, int32_t icon);
    // A copy of the matching row; an empty row (Id 0, empty texts) when none matches.
    SFilterInfo GetFilterById(uint16_t id) const;
    // Exact, case-sensitive comparison with the translated name.
    SFilterInfo GetFilterByName(const QString& name) const;

    QList<SFilterInfo> Rows;

private:
    CFiltersEnum();
    static CFiltersEnum* m_instance;
};

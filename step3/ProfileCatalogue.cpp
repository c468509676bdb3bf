#include "step3/ProfileCatalogue.h"

#include "model/Utils.h"
#include "platform/DataFolder.h"
#include "step3/ProfileTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// Texts found by the translation tools in the "CDialogProfileSelection" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(CDialogProfileSelection)
};

SProfileCategory Category(const QString& key, const QString& title, int column, int row)
{
    SProfileCategory category;
    category.key = key;
    category.title = title;
    category.cell = QSize(column, row);
    return category;
}

// Every "Properties" element below the element, in document order.
void CollectProperties(const QDomElement& parent, QList<QDomElement>& found)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Properties"))
            found.append(child);
        CollectProperties(child, found);
    }
}

}

CProfileCatalogue::CProfileCatalogue()
{
    categories = {
        Category(QStringLiteral("All Profiles"), STexts::tr("All Profiles"), 0, 0),
        Category(QStringLiteral("User-Defined"), STexts::tr("My Profiles"), 1, 0),
        Category(QStringLiteral("Edit"), STexts::tr("Edit"), 0, 3),
        Category(QStringLiteral("Output"), STexts::tr("Output"), 0, 0),
    };
}

QStringList CProfileCatalogue::DefaultFolders()
{
    const QString programProfiles = QFileInfo(Platform::DataFolder()).path() + QStringLiteral("/Profiles");
    return {GetDocumentsFolder() + QStringLiteral("/Glimmerset/Profiles"), programProfiles};
}

void CProfileCatalogue::ScanProfiles(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList names = dir.entryList({QStringLiteral("*.glf")}, QDir::Files | QDir::NoSymLinks,
                                                QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names)
            ReadProfileFile(folder + QLatin1Char('/') + name);
    }
}

bool CProfileCatalogue::ReadProfileFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // UTF-8 whatever the declaration says: the program writes UTF-8.
    const QString text = QString::fromUtf8(file.readAll());
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Profile"))
        return false;
    QList<QDomElement> blocks;
    CollectProperties(root, blocks);
    for (const QDomElement& block : blocks) {
        if (block.attribute(QStringLiteral("Class")) == QLatin1String("Profile"))
            ReadProfileProperties(block, path);
    }
    return true;
}

void CProfileCatalogue::ReadProfileProperties(const QDomElement& block, const QString& path)
{
    SProfileRecord record;
    record.FilePath = path;
    for (QDomElement property = block.firstChildElement(); !property.isNull();
         property = property.nextSiblingElement()) {
        const QString text = property.text();
        if (property.tagName() != QLatin1String("Property") || text.isEmpty())
            continue;
        // Applied in document order: a later property overrides an earlier one.
        const QString name = property.attribute(QStringLiteral("Name"));
        if (name == QLatin1String("Name"))
            record.Name = text;
        else if (name == QLatin1String("Description"))
            record.Description = text;
        else if (name == QLatin1String("NameId"))
            record.Name = GetProfileText(text.toInt());
        else if (name == QLatin1String("DescriptionId"))
            record.Description = GetProfileText(text.toInt());
        else if (name == QLatin1String("Category"))
            record.Category = text;
        else if (name == QLatin1String("Icon"))
            record.Icon = text.toInt();
    }
    for (SProfileCategory& category : categories) {
        if (category.key.compare(record.Category, Qt::CaseInsensitive) == 0) {
            category.profiles.append(record);
            return;
        }
    }
}

QList<SProfileRecord> CProfileCatalogue::ProfilesOf(int category) const
{
    QList<SProfileRecord> listed;
    for (int c = 1; c < categories.size(); ++c) {
        if (category == 0 || category == c)
            listed += categories.at(c).profiles;
    }
    return listed;
}

bool CProfileCatalogue::Locate(int category, int row, int& found, int& position) const
{
    if (row < 0)
        return false;
    for (int c = 1; c < categories.size(); ++c) {
        if (category != 0 && category != c)
            continue;
        const int count = int(categories.at(c).profiles.size());
        if (row < count) {
            found = c;
            position = row;
            return true;
        }
        row -= count;
    }
    return false;
}

SProfileRecord CProfileCatalogue::GetProfileAt(int category, int row) const
{
    int found = 0;
    int position = 0;
    if (!Locate(category, row, found, position))
        return SProfileRecord();
    return categories.at(found).profiles.at(position);
}

bool CProfileCatalogue::IsUserCategory(const SProfileRecord& record) const
{
    return record.Category == categories.at(1).key;
}

void CProfileCatalogue::UpdateProfile(int category, int row, const SProfileRecord& record)
{
    int found = 0;
    int position = 0;
    if (Locate(category, row, found, position))
        categories[found].profiles[position] = record;
}

void CProfileCatalogue::RemoveProfilesOf(const QString& filePath)
{
    for (SProfileCategory& category : categories) {
        category.profiles.removeIf([&](const SProfileRecord& r) { return r.FilePath == filePath; });
    }
}

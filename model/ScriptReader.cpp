#include "model/ScriptReader.h"

#include "model/FilterValueRanges.h"
#include "model/FiltersEnum.h"
#include "model/ScriptContents.h"
#include "model/ScriptProperties.h"
#include "model/ScriptSearch.h"
#include "model/ScriptValues.h"
#include "model/Utils.h"
#include "model/XmlLimits.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

CScriptReader::CScriptReader(const QString& filePath, const QString& formatVersion,
                             const CUserProfile& settings)
    : m_settings(settings)
    , m_filtersEnum(CFiltersEnum::GetInstance())
    , m_filePath(filePath)
    , m_formatVersion(formatVersion)
{
}

bool CScriptReader::Read(SScriptContents& contents)
{
    const QString trace = QStringLiteral("! CScripts::Load");
    Error.clear();
    const auto fail = [&](const QString& why) {
        Error = why;
        LogDebug(trace, why + QStringLiteral(" ") + m_filePath);
        return false;
    };
    // A FIFO or a device would keep the open or the read waiting; a huge file would fill the
    // memory before the parser could refuse it.
    const QFileInfo info(m_filePath);
    if (info.exists() && !info.isFile())
        return fail(QCoreApplication::translate("CScripts", "not a regular file"));
    if (info.size() > XmlLimits::MaxBytes)
        return fail(QCoreApplication::translate("CScripts", "larger than %1 MB").arg(XmlLimits::MaxBytes >> 20));
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(file.errorString());
    // Our files are UTF-8 although their declaration says "utf-16": the parser gets text,
    // never bytes, so the declaration is not consulted.
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    const QString text = stream.readAll();
    file.close();

    const QString outOfBounds = XmlLimits::Check(text);
    if (!outOfBounds.isEmpty())
        return fail(outOfBounds);

    QDomImplementation::setInvalidDataPolicy(QDomImplementation::AcceptInvalidChars);
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &error, &line, &column))
        return fail(QCoreApplication::translate("CScripts", "line %1, column %2: %3").arg(line).arg(column).arg(error));

    // Everything is checked before anything changes, so a file that cannot be loaded leaves
    // the open project as it was.
    const QDomElement root = document.documentElement();
    const QString kind = root.tagName();
    const bool isProject = kind == QLatin1String("Project");
    const bool isProfile = kind == QLatin1String("Profile");
    const bool isScript = kind == QLatin1String("Script");
    if (!isProject && !isProfile && !isScript)
        return fail(QCoreApplication::translate("CScripts", "not a profile or script: <%1>").arg(kind));
    const QDomNodeList images = document.elementsByTagName(QStringLiteral("Images"));
    if ((isProject || isScript) && images.count() != 1)
        return fail(QCoreApplication::translate("CScripts", "%1 Images elements where one is needed").arg(images.count()));

    if (root.attribute(QStringLiteral("Version")) != m_formatVersion && OtherVersion)
        OtherVersion();

    contents.TakeSettings(m_settings);
    const QDomNodeList properties = document.elementsByTagName(QStringLiteral("Properties"));

    if (isProject) {
        contents.ReplacesPhotos = true;
        contents.ReplacesFilters = true;
        ParseImages(images.item(0), contents);
    } else if (isProfile) {
        contents.ReplacesFilters = true;
        contents.IsProfile = true;
        contents.ProfileName = root.attribute(QStringLiteral("Name"));
        // Files of this program carry the name and description only in the Profile block;
        // taking them from there lets a re-saved profile keep both.
        for (int i = 0; i < properties.count(); ++i) {
            const QDomElement block = properties.item(i).toElement();
            if (block.attribute(QStringLiteral("Class")) == QLatin1String("Profile")) {
                ScriptProperties::ParseProfile(block, contents);
                break;
            }
        }
        if (root.hasAttribute(QStringLiteral("Name")))
            contents.ProfileName = root.attribute(QStringLiteral("Name"));
    } else {
        contents.ReplacesPhotos = true;
        contents.ReplacesFilters = true;
        if (root.attribute(QStringLiteral("Mode")) == QLatin1String("Silent"))
            contents.Silent = true;
        if (!properties.isEmpty())
            ScriptProperties::ParseScript(properties.item(0), contents);
        ParseImages(images.item(0), contents);
        CScriptSearch(m_filePath, Cancel).AddFiles(images.item(0), contents);
    }

    const QDomNodeList filters = document.elementsByTagName(QStringLiteral("Filters"));
    if (!filters.isEmpty())
        ParseFilters(filters.item(0), contents);

    for (int i = 0; i < properties.count(); ++i)
        ScriptProperties::ParseSettings(properties.item(i), contents);

    if (!contents.Refused.isEmpty())
        return fail(contents.Refused);
    return true;
}

void CScriptReader::ParseFilters(const QDomNode& filters, SScriptContents& contents) const
{
    for (QDomNode node = filters.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("Filter"))
            continue;

        const int32_t id = ScriptValues::ToInt(element.attribute(QStringLiteral("Id")));
        // The catalogue is keyed by 16-bit ids; a larger id must not wrap onto a real filter.
        if (id < 0 || id > 0xFFFF) {
            LogDebug(QStringLiteral("CScripts::ParseFilters"), QStringLiteral("filter id %1 skipped").arg(id));
            continue;
        }
        const SFilterInfo info = m_filtersEnum->GetFilterById(uint16_t(id));
        if (info.Description.isEmpty()) {
            LogDebug(QStringLiteral("CScripts::ParseFilters"), QStringLiteral("unknown filter id %1 skipped").arg(id));
            continue;
        }

        SFilterRecord record;
        record.Id = id;
        record.Name = info.Name;
        record.Description = info.Description;
        record.Active = true;
        const QString active = element.attribute(QStringLiteral("Active"));
        if (!active.isEmpty())
            record.Active = ScriptValues::ToInt(active) != 0;

        // The record has fixed room; further parameters are skipped so the record stays whole.
        QStringList valueTexts;
        const QDomNodeList params = element.elementsByTagName(QStringLiteral("Param"));
        for (int i = 0; i < params.count(); ++i) {
            const QDomElement param = params.item(i).toElement();
            const QString type = param.attribute(QStringLiteral("Type"));
            if (type == QLatin1String("float")) {
                if (record.ValueCount < SFilterRecord::MaxValues) {
                    valueTexts.append(param.text().trimmed());
                    record.Values[record.ValueCount++] = ScriptValues::ToDouble(param.text());
                }
            } else if (type == QLatin1String("string")) {
                if (record.TextCount < SFilterRecord::MaxTexts)
                    record.Texts[record.TextCount++] = XmlUnescape(param.text());
            }
        }
        const int outOfRange = FilterValueRanges::FirstOutOfRange(record);
        if (outOfRange >= 0) {
            FilterValueRanges::SRange range;
            FilterValueRanges::Find(id, outOfRange, range);
            contents.Refuse(QStringLiteral("Filter %1 (%2), float Param %3").arg(id).arg(info.Name).arg(outOfRange + 1),
                            valueTexts.value(outOfRange),
                            QCoreApplication::translate("CScripts", "a number from %1 to %2")
                                .arg(range.Min).arg(range.Max));
        }
        contents.Filters.append(record);
    }
}

void CScriptReader::ParseImages(const QDomNode& images, SScriptContents& contents) const
{
    for (QDomNode node = images.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("Image"))
            continue;
        const QString path = XmlUnescape(element.attribute(QStringLiteral("Path"))).replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Used as written: a relative path is taken against the current folder.
        if (!path.isEmpty())
            contents.PhotoPaths.append(path);
    }
}

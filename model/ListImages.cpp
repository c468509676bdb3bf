#include "model/ListImages.h"

#include "model/FormatsEnum.h"
#include "model/Utils.h"

#include <QMetaType>

#include <utility>

CListImages* CListImages::m_instance = nullptr;

CListImages* CListImages::GetInstance()
{
    if (!m_instance)
        m_instance = new CListImages();
    return m_instance;
}

void CListImages::DeleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CListImages::CListImages()
{
    qRegisterMetaType<ListInt>("ListInt");
}

CListImages::~CListImages()
{
    Images.clear();
    if (m_instance == this)
        m_instance = nullptr;
}

QSet<QString> CListImages::ReadableExtensions()
{
    QSet<QString> extensions;
    for (const SFormatRecord& row : std::as_const(CFormatsEnum::GetInstance()->Rows)) {
        if (!row.Readable)
            continue;
        for (const QString& extension : row.Extensions.split(QLatin1Char('/')))
            extensions.insert(extension);
    }
    return extensions;
}

bool CListImages::AddImage(const QString& path, QStringList& refused)
{
    for (const SImageRecord& record : std::as_const(Images)) {
        if (record.Path == path)
            return false;
    }
    return Append(path, ReadableExtensions(), refused);
}

int CListImages::AddImages(const QStringList& paths, QStringList& refused)
{
    QSet<QString> listed;
    listed.reserve(Images.size() + paths.size());
    for (const SImageRecord& record : std::as_const(Images))
        listed.insert(record.Path);
    const QSet<QString> extensions = ReadableExtensions();
    int added = 0;
    for (const QString& path : paths) {
        if (listed.contains(path))
            continue;
        if (Append(path, extensions, refused)) {
            listed.insert(path);
            ++added;
        }
    }
    return added;
}

bool CListImages::Append(const QString& path, const QSet<QString>& readableExtensions,
                         QStringList& refused)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString key = (dot < 0 ? path : path.mid(dot + 1)).toUpper();
    if (!readableExtensions.contains(key)) {
        refused.append(path);
        return false;
    }

    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString fileName = path.mid(slash + 1);
    const qsizetype nameDot = fileName.lastIndexOf(QLatin1Char('.'));

    SImageRecord record;
    record.Path = path;
    record.Folder = slash < 0 ? QString() : path.left(slash);
    record.BaseName = nameDot < 0 ? fileName : fileName.left(nameDot);
    record.Extension = dot < 0 ? QString() : path.mid(dot + 1);
    record.ListIndex = int32_t(Images.size());
    record.FolderIndex = 0;
    // Photos are mostly added a folder at a time: its name and their type are held once.
    if (!Images.isEmpty()) {
        const SImageRecord& previous = Images.last();
        if (previous.Folder == record.Folder)
            record.Folder = previous.Folder;
        if (previous.Extension == record.Extension)
            record.Extension = previous.Extension;
    }
    Images.append(record);
    return true;
}

void CListImages::MoveImage(int32_t from, int32_t to)
{
    MoveListItem(Images, from, to);
}

void CListImages::ReorderImages(const ListInt& rows)
{
    const qsizetype count = Images.size();
    // A row outside the list or listed twice would drop or double a photo: keep the list as
    // it is instead.
    QList<bool> listed(count, false);
    for (int32_t row : rows) {
        if (row < 0 || row >= count || listed.at(row)) {
            LogDebug(QStringLiteral("! CListImages::ReorderImages"),
                     QStringLiteral("row %1 is not a free row of the list of %2").arg(row).arg(count));
            return;
        }
        listed[row] = true;
    }
    QList<SImageRecord> reordered;
    reordered.reserve(count);
    for (int32_t row : rows)
        reordered.append(Images.at(row));
    // Rows not named keep their old order behind the named ones.
    for (qsizetype i = 0; i < count; ++i) {
        if (!listed.at(i))
            reordered.append(Images.at(i));
    }
    Images = reordered;
}

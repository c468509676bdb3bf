#pragma once
#include "model/ImageRecord.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <cstdint>

// Row numbers of the photo list, e.g. the order of a sorted detail table.
typedef QList<int32_t> ListInt;

// The project's photos in list order. Changed on the GUI thread only; workers read it while
// the modal run dialog keeps everything else still.
class CListImages
{
public:
    static CListImages* GetInstance();
    static void DeleteInstance();
    virtual ~CListImages();

    // Appends a photo known to the format catalogue. False when the exact path (case-sensitive) is already listed, or when
    // no readable format knows its extension; the latter also appends it to refused.
    bool AddImage(const QString& path, QStringList& refused);
    // AddImage for each path in turn, in time proportional to the number of photos (a
    // script may list many thousands). Returns how many were added.
    int AddImages(const QStringList& paths, QStringList& refused);
    // Moves the record at from into the gap to (0 before the first record, count after the last).
    void MoveImage(int32_t from, int32_t to);
    // Puts the records at the listed rows first, in that order; the rows not listed follow in
    // their old order. A row outside the list or listed twice leaves the list unchanged.
    void ReorderImages(const ListInt& rows);

    QList<SImageRecord> Images;

private:
    CListImages();
    // Appends the record of a path that is known not to be listed yet; false (and the path
    // refused) when no readable format knows its extension.
    bool Append(const QString& path, const QSet<QString>& readableExtensions, QStringList& refused);
    static QSet<QString> ReadableExtensions();
    static CListImages* m_instance;
};

// Shared by both lists: move one element from index from into the gap to.
template <typename T>
bool MoveListItem(QList<T>& list, int32_t from, int32_t to)
{
    const qsizetype count = list.size();
    if (from == to || from < 0 || from >= count || to < 0 || to > count)
        return false;
    const T item = list.at(from);
    list.removeAt(from);
    list.insert(from > to ? to : to - 1, item);
    return true;
}

#include "listview/ListThumbModel.h"

#include <QtGlobal>

namespace ListThumbModel {

int ItemAtRow(const QList<SListThumbItem>& items, const QList<int32_t>& order, int row)
{
    if (row < 0 || row >= order.size())
        return -1;
    const int index = order.at(row);
    return index >= 0 && index < items.size() ? index : -1;
}

bool AnyThumbMissing(const QList<SListThumbItem>& items, const QList<int32_t>& order, int first,
                     int last)
{
    last = qMin<qsizetype>(last, order.size() - 1);
    for (int row = qMax(first, 0); row <= last; ++row) {
        const int index = ItemAtRow(items, order, row);
        if (index >= 0 && !items.at(index).thumbDone)
            return true;
    }
    return false;
}

EThumbnailPoll PollThumbnails(const QList<SListThumbItem>& items, const QList<int32_t>& order, int first,
                              int last, int rows, int& lastFirstVisible)
{
    if (first == lastFirstVisible)
        return EThumbnailPoll::Nothing;
    lastFirstVisible = first;
    if (first < 0 || first >= rows)
        return EThumbnailPoll::Nothing;
    return AnyThumbMissing(items, order, first, last) ? EThumbnailPoll::Request : EThumbnailPoll::Refresh;
}

QList<int> RemoveRow(QList<SListThumbItem>& items, QList<int32_t>& order, QList<QIcon>* icons,
                     int row, bool giveBackIcon, int firstThumbSlot)
{
    QList<int> renumbered;
    const int index = ItemAtRow(items, order, row);
    if (index < 0)
        return renumbered;
    const SListThumbItem removed = items.at(index);
    order.removeAt(row);
    items.removeAt(index);
    for (int32_t& entry : order) {
        if (entry > index)
            --entry;
    }

    const int slot = removed.iconIndex;
    if (!giveBackIcon || !removed.thumbDone || !removed.ownIcon || !icons || slot < firstThumbSlot
        || slot >= icons->size())
        return renumbered;
    icons->removeAt(slot);
    for (int i = 0; i < items.size(); ++i) {
        SListThumbItem& item = items[i];
        if (item.iconIndex > slot) {
            --item.iconIndex;
            renumbered.append(i);
        }
    }
    return renumbered;
}

}

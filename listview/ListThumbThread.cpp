#include "listview/ListThumbThread.h"

#include "engine/ExifThumbnail.h"
#include "engine/ImageConversions.h"
#include "listview/ListThumbModel.h"
#include "listview/ThumbnailImage.h"
#include "model/Utils.h"

#include <QMutexLocker>

CListThumbThread::CListThumbThread() = default;

void CListThumbThread::LoadThumbnails()
{
    restartFlag = true;
}

void CListThumbThread::run()
{
    while (!stopFlag) {
        msleep(50);
        if (restartFlag.exchange(false))
            Walk();
    }
}

void CListThumbThread::Walk()
{
    int row = requestFirst;
    currentFirst = row;
    while (!stopFlag && row <= requestLast && requestFirst == currentFirst) {
        int index;
        {
            // Rows may have been removed since the view asked: such a row ends the walk.
            QMutexLocker lock(ptrMutex);
            index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
        }
        if (index < 0)
            break;
        CreateThumbnail(index);
        ++row;
    }
    emit OnThreadLoadComplete(requestFirst, row - 1);
}

bool CListThumbThread::CreateThumbnail(int itemIndex)
{
    LogDebug(QStringLiteral("CListThumbThread::CreateThumbnail"), QString::number(itemIndex));
    QString path;
    {
        QMutexLocker lock(ptrMutex);
        if (itemIndex < 0 || itemIndex >= ptrListThumb->size())
            return false;
        const SListThumbItem& item = ptrListThumb->at(itemIndex);
        if (item.thumbDone)
            return false;
        path = item.path;
    }

    // The file is read without the lock: the views take it to paint and list their rows.
    QImage picture;
    if (ptrListIcons) {
        CExifThumbReader reader;
        reader.Load(path);
        if (reader.GetThumbnailSize() > 0)
            picture = ThumbnailImage::Make(reader.GetThumbnailData(), reader.GetThumbnailSize(),
                                           thumbnailEdge, reader.orientation);
    }
    const QString toolTip = GetPhotoInfoText(path);

    QMutexLocker lock(ptrMutex);
    // Items removed meanwhile shift the indexes: the photo is looked up by its path then, and
    // a photo no longer listed (or done meanwhile) takes nothing.
    if (itemIndex >= ptrListThumb->size() || ptrListThumb->at(itemIndex).path != path) {
        itemIndex = -1;
        for (qsizetype i = 0; i < ptrListThumb->size() && itemIndex < 0; ++i) {
            if (ptrListThumb->at(i).path == path && !ptrListThumb->at(i).thumbDone)
                itemIndex = int(i);
        }
    }
    if (itemIndex < 0 || ptrListThumb->at(itemIndex).thumbDone)
        return false;
    // Only the thumbnail's fields: the GUI thread may have filled the detail texts meanwhile.
    SListThumbItem& item = (*ptrListThumb)[itemIndex];
    // A photo without a usable embedded picture keeps the icon of its format and is not
    // tried again while it stays in the list.
    item.thumbDone = true;
    item.toolTip = toolTip;
    if (picture.isNull()) {
        item.ownIcon = false;
        return false;
    }
    item.ownIcon = true;
    item.iconIndex = int32_t(ptrListIcons->size());
    item.pending = true;
    item.pendingImage = picture;
    ptrListIcons->append(QIcon());
    return true;
}

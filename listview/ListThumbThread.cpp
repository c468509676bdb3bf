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
        QMutexLocker lock(ptrMutex);
        // Rows may have been removed since the view asked: such a row ends the walk.
        const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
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
    SListThumbItem item = ptrListThumb->at(itemIndex);
    if (item.thumbDone)
        return false;

    QImage picture;
    if (ptrListIcons) {
        CExifThumbReader reader;
        reader.Load(item.path);
        if (reader.GetThumbnailSize() > 0)
            picture = ThumbnailImage::Make(reader.GetThumbnailData(), reader.GetThumbnailSize(),
                                           thumbnailEdge, reader.orientation);
    }
    // A photo without a usable embedded picture keeps the icon of its format and is not
    // tried again while it stays in the list.
    item.thumbDone = true;
    item.toolTip = GetPhotoInfoText(item.path);
    if (picture.isNull()) {
        item.ownIcon = false;
        (*ptrListThumb)[itemIndex] = item;
        return false;
    }
    item.ownIcon = true;
    item.iconIndex = int32_t(ptrListIcons->size());
    item.pending = true;
    item.pendingImage = picture;
    (*ptrListThumb)[itemIndex] = item;
    ptrListIcons->append(QIcon());
    return true;
}

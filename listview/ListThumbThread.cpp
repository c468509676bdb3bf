#include "listview/ListThumbThread.h"

#include "engine/formats/ExifThumbnail.h"
#include "engine/memory/HeapTrim.h"
#include "engine/formats/ImageConversions.h"
#include "engine/memory/OutOfMemory.h"
#include "engine/MagickSetup.h"
#include "listview/ListThumbModel.h"
#include "listview/PhotoFacts.h"
#include "listview/ThumbnailImage.h"
#include "model/Utils.h"
#include "platform/FileSettle.h"

#include <QMutexLocker>

#include <future>
#include <memory>
#include <vector>

CListThumbThread::CListThumbThread()
{
    pool.setMaxThreadCount(PoolSize());
    // Idle threads end soon after a screen of thumbnails, and with them their stacks and
    // ImageMagick's helper threads; a scroll starts them again in microseconds.
    pool.setExpiryTimeout(1000);
}

int CListThumbThread::PoolSize()
{
    // Enough to fill a screen of rows within a fraction of a second, while the window, the
    // preview and the other list keep cores of their own. No more than three: each thread
    // decodes in a heap of its own that the allocator keeps at its largest (most of a
    // megabyte), and a fourth thread hardly shortens a screen of thumbnails.
    return qBound(2, QThread::idealThreadCount() / 2, 3);
}

void CListThumbThread::LoadThumbnails()
{
    QMutexLocker lock(&wakeMutex);
    restartFlag = true;
    wake.wakeAll();
}

void CListThumbThread::run()
{
    while (!stopFlag) {
        {
            // Woken by a request; the time-out only lets stopFlag be seen.
            QMutexLocker lock(&wakeMutex);
            if (!restartFlag && !stopFlag)
                wake.wait(&wakeMutex, 50);
        }
        if (!stopFlag && restartFlag.exchange(false))
            Walk();
    }
}

void CListThumbThread::Walk()
{
    const int first = requestFirst;
    currentFirst = first;
    const int last = requestLast;

    // The rows asked for, as they are now; a row no longer listed ends them.
    struct SRow
    {
        int index = -1;
        QString path;
        bool needed = false;
        std::future<SThumbnail> thumbnail;
    };
    std::vector<SRow> rows;
    {
        QMutexLocker lock(ptrMutex);
        for (int row = first; row <= last; ++row) {
            const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
            if (index < 0)
                break;
            SRow entry;
            entry.index = index;
            const SListThumbItem& item = ptrListThumb->at(index);
            entry.needed = !item.thumbDone;
            if (entry.needed)
                entry.path = item.path;
            rows.push_back(std::move(entry));
        }
    }

    // The pool makes the pictures side by side, in row order; a picture whose turn comes
    // after a newer request is skipped. A batch ending meanwhile waits for them to raise
    // ImageMagick's thread count.
    const MagickSetup::CThreadedWork magickWork;
    const int edge = thumbnailEdge;
    const bool wantPicture = ptrListIcons != nullptr;
    for (SRow& row : rows) {
        if (!row.needed)
            continue;
        auto task = std::make_shared<std::packaged_task<SThumbnail()>>([this, path = row.path, edge, wantPicture] {
            if (Superseded())
                return SThumbnail();
            // A read waiting for a file still being written ends with the walk; what it made
            // then is not the photo's and is not handed over.
            bool cut = false;
            const Platform::FileSettle::CStopWhen superseded([this, &cut] { return cut = cut || Superseded(); });
            SThumbnail made = MakeThumbnail(path, edge, wantPicture);
            return cut ? SThumbnail() : made;
        });
        row.thumbnail = task->get_future();
        pool.start([task] { (*task)(); });
    }

    // Handed over in row order, so the rows take their slots of the icon list in order. Every
    // task is waited for: none may outlive the lists it reads.
    int handled = first - 1;
    int decoded = 0;
    bool unbroken = true;
    for (SRow& row : rows) {
        if (row.needed) {
            const SThumbnail made = row.thumbnail.get();
            if (made.made) {
                StoreThumbnail(row.index, row.path, made);
                ++decoded;
            } else {
                unbroken = false;
            }
        }
        if (unbroken)
            ++handled;
    }
    // Each thread of the pool decodes in a heap of its own, which keeps what it freed: that may
    // go back to the system once a screen of thumbnails is made.
    HeapTrim::Request(decoded);
    emit OnThreadLoadComplete(requestFirst, handled);
}

CListThumbThread::SThumbnail CListThumbThread::MakeThumbnail(const QString& path, int edge, bool wantPicture)
{
    SThumbnail made;
    made.made = true;
    // Memory that runs out leaves the photo with its format's icon, the others go on.
    made.picture = OutOfMemory::Unless([&] {
                       QImage picture;
                       if (!wantPicture)
                           return picture;
                       CExifThumbReader reader;
                       reader.Load(path);
                       if (reader.GetThumbnailSize() > 0) {
                           // The camera's picture where it fills the box; a reduced decode of the
                           // photo where it is smaller (it would show blurred), and the small
                           // picture if that fails.
                           if (qMax(reader.width, reader.height) < edge)
                               picture = ThumbnailImage::FromPhoto(path, edge);
                           if (picture.isNull())
                               picture = ThumbnailImage::Make(reader.GetThumbnailData(), reader.GetThumbnailSize(),
                                                              edge, reader.orientation);
                       }
                       return picture;
                   }).value_or(QImage());
    made.toolTip = OutOfMemory::Unless([&] { return PhotoFacts::InfoText(path); }).value_or(QString());
    return made;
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
    return StoreThumbnail(itemIndex, path, MakeThumbnail(path, thumbnailEdge, ptrListIcons != nullptr));
}

bool CListThumbThread::StoreThumbnail(int itemIndex, const QString& path, const SThumbnail& made)
{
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
    item.toolTip = made.toolTip;
    if (made.picture.isNull()) {
        item.ownIcon = false;
        return false;
    }
    item.ownIcon = true;
    item.iconIndex = int32_t(ptrListIcons->size());
    item.pending = true;
    item.pendingImage = made.picture;
    ptrListIcons->append(QIcon());
    return true;
}

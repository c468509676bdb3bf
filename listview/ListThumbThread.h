#pragma once
#include "listview/ListThumbItem.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

// Makes the thumbnails of a photo list in the background, for the rows a view asks for, from
// the pictures cameras embed in their JPEG files; where that picture is smaller than the
// thumbnail (a high-density screen), from a reduced decode of the JPEG. Each thumbnail is made
// without the list's mutex and handed over under it as a pending QImage; the views turn it
// into an icon on the GUI thread.
//
// Request protocol: a view writes requestFirst and requestLast and emits its LoadThumbnails()
// signal (queued to the slot here, which raises restartFlag and wakes run()). run() takes a
// raised request and walks its rows: a small pool makes their pictures side by side, and the
// walk hands them to the items in row order, until the last row, until the view asks for
// another first row (pictures not started yet are then skipped: the newest request wins), or
// until stopFlag; then it emits OnThreadLoadComplete with the request's first row and the last
// row it handled.
class CListThumbThread : public QThread
{
    Q_OBJECT

public:
    CListThumbThread();

    // Request fields, written by the GUI thread and read by run(): single atomic words.
    std::atomic<bool> stopFlag{false};
    std::atomic<bool> restartFlag{false};
    std::atomic<int> requestFirst{0};
    std::atomic<int> requestLast{-1};
    // requestFirst as taken by the walk under way; written by run() only.
    std::atomic<int> currentFirst{-1};

    // The owner's lists and mutex (not owned), handed over before start().
    QList<SListThumbItem>* ptrListThumb = nullptr;
    QList<int32_t>* ptrListOrder = nullptr;
    QList<QIcon>* ptrListIcons = nullptr;
    QMutex* ptrMutex = nullptr;
    // Side of the square thumbnail in pixels: 128 times the screen's whole device pixel
    // ratio, taken on the GUI thread before start().
    int thumbnailEdge = 128;

    // A view asks for rows first to last (on the GUI thread; the view then emits its
    // LoadThumbnails signal, which reaches the slot below).
    void Request(int first, int last)
    {
        requestFirst = first;
        requestLast = last;
    }

    // Makes the thumbnail of one item, taking ptrMutex only to read the path and to store the
    // result (never while reading the file). True when a picture was made.
    bool CreateThumbnail(int itemIndex);

    // What the pool makes for one photo, without any lock: the picture (null when the photo
    // keeps its format icon) and the row's tooltip text.
    struct SThumbnail
    {
        bool made = false;   // false: skipped for a newer request; nothing to hand over
        QImage picture;
        QString toolTip;
    };
    static SThumbnail MakeThumbnail(const QString& path, int edge, bool wantPicture);
    // How many pictures are made side by side.
    static int PoolSize();

public slots:
    void LoadThumbnails();

signals:
    void OnThreadLoadComplete(int first, int last);

protected:
    void run() override;

private:
    void Walk();
    // Hands a made thumbnail to the item that shows the path (under ptrMutex).
    bool StoreThumbnail(int itemIndex, const QString& path, const SThumbnail& made);
    bool Superseded() const { return stopFlag || requestFirst != currentFirst; }

    QThreadPool pool;
    QMutex wakeMutex;
    QWaitCondition wake;
};

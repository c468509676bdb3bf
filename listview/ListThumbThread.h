#pragma once
#include "listview/ListThumbItem.h"

#include <QIcon>
#include <QList>
#include <QThread>

#include <atomic>

class QMutex;

// Makes the thumbnails of a photo list in the background, for the rows a view asks for, from
// the pictures cameras embed in their JPEG files (the photo itself is never decoded). Each
// thumbnail is read without the list's mutex and handed over under it as a pending QImage; the
// views turn it into an icon on the GUI thread.
//
// Request protocol: a view writes requestFirst and requestLast and emits its LoadThumbnails()
// signal (queued to the slot here, which raises restartFlag). Every 50 ms run() takes a raised
// request and walks its rows in order, one thumbnail at a time, until the last row, until the
// view asks for another first row, or until stopFlag; then it emits OnThreadLoadComplete with
// the request's first row and the last row it handled.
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

public slots:
    void LoadThumbnails();

signals:
    void OnThreadLoadComplete(int first, int last);

protected:
    void run() override;

private:
    void Walk();
};

#pragma once
#include "engine/ImageFilters.h"
#include "engine/ImageProperties.h"
#include "model/FilterRecord.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QThread;

// What the engine needs to draw a text or logo record at display scale over one photo.
struct SMarkRequest
{
    SFilterRecord Record;
    QString Path;
    SImageProperties Properties;    // the tags of a text expand with these
    QSize Displayed;                // the photo on screen, logical pixels
    double Scale = 0;               // screen pixels per photo pixel
    QPoint Offset;                  // the photo's top-left corner in the view

    // The same picture would come out (the photo's properties go with its path).
    bool SameMark(const SMarkRequest& other) const;
};

// Draws text and logo pictures for the on-photo frame off the window's thread: a text with a
// wide outline, blur and shadow can take seconds. One render runs at a time; the newest request
// wins: a request made while one runs waits (replacing any older waiting one), and the running
// render's picture is dropped when a newer request came. Ready comes on the owner's thread.
class CMarkPictureRender : public QObject
{
    Q_OBJECT

public:
    CMarkPictureRender() = default;
    // Waits for a running render: it uses this object's engine.
    ~CMarkPictureRender() override;

    void Request(const SMarkRequest& request);
    // Forgets the waiting request and drops the running one's picture.
    void Cancel();
    // The picture of the latest request has not arrived yet.
    bool IsPending() const { return pending; }

signals:
    // The picture (null when there is nothing to draw) and its place in the view.
    void Ready(const SMarkRequest& request, const QImage& picture, const QRect& rect);

private:
    void Start(const SMarkRequest& request);
    void Finished();

    CImageFilters engine;           // only the running render touches it (keeps the logo read)
    QThread* running = nullptr;
    SMarkRequest runningRequest;
    QImage runningPicture;
    QRect runningRect;
    bool runningWanted = false;
    std::optional<SMarkRequest> waiting;
    bool pending = false;
};

#pragma once
#include "engine/filters/ImageFilters.h"
#include "engine/formats/ImageProperties.h"
#include "model/FilterRecord.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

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
// wide outline, blur and shadow can take seconds. Nobody waits for a drawing: each request
// starts one at once, and an older drawing still running is abandoned; it finishes on its own
// thread, owning what it draws with, and its picture is dropped. Destroying this object
// abandons its drawing too. Ready comes on the owner's thread, for the latest request only.
class CMarkPictureRender : public QObject
{
    Q_OBJECT

public:
    CMarkPictureRender();
    ~CMarkPictureRender() override;

    void Request(const SMarkRequest& request);
    // Abandons the drawing of the latest request.
    void Cancel();
    // The picture of the latest request has not arrived yet.
    bool IsPending() const { return pending; }

    // Drawings of any render object that have not finished yet, abandoned ones included. The
    // program's end waits for them.
    static int RunningDrawings();

signals:
    // The picture (null when there is nothing to draw) and its place in the view.
    void Ready(const SMarkRequest& request, const QImage& picture, const QRect& rect);

private:
    struct SDrawing;
    struct SLink;

    void Finished(const std::shared_ptr<SDrawing>& drawing);

    std::shared_ptr<SLink> link;    // the drawings' way back to this object
    quint64 latest = 0;             // the serial of the latest request
    // The engine of the last finished drawing: it keeps the logo it read for the next one.
    std::shared_ptr<CImageFilters> spareEngine;
    bool pending = false;
};

#pragma once
#include "model/ListImages.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

// What each of the program's icon lists is; given to CListThumb::Initialize.
enum EListThumbType
{
    LISTTHUMB_TYPE_IMAGES = 0,           // Step 1 photo list
    LISTTHUMB_TYPE_FILTERSELECTION = 1,  // filter catalogue of the filter selection dialog
    LISTTHUMB_TYPE_FILTERS = 2,          // Step 2 filter list
    LISTTHUMB_TYPE_PROFILES = 3,         // profile chooser
    LISTTHUMB_TYPE_IMAGETHUMBS = 4       // Step 2 photo strip
};

// One entry of an icon list's model: the texts its rows, tooltips and the Step 1 detail table
// show, and the state of its thumbnail.
struct SListThumbItem
{
    QString path;         // full path with "/" separators; empty for filters and profiles
    QString name;         // file name between the last "/" and the last "."
    QString ext;          // text after the last ".", upper case
    QString folder;       // path left of the last "/"
    QString toolTip;      // plain text for photos (shown escaped), rich text for the others
    QString dateTaken;    // "yyyy-MM-dd hh:mm"
    QString dimensions;   // "W x H"
    QString camera;       // make and model
    QString fileSize;     // "N/A", "x.xx KB" or "x.xx MB"
    QString coordinates;
    QString orientation;
    QString altitude;
    QString fStop;
    QString exposure;
    QString iso;
    QString dpi;          // "X x Y" dots per inch
    QString color;        // colour space name
    bool detailsPending = false;   // the texts from date taken to colour are still being read

    bool enabled = true;      // false draws the row greyed
    bool thumbDone = false;   // the thumbnail thread has handled it (with or without a picture)
    bool ownIcon = false;     // iconIndex names a slot that belongs to this item alone
    int32_t iconIndex = 0;    // slot of the shared icon list the row shows
    bool pending = false;     // pendingImage waits to become the icon of slot iconIndex
    // The thumbnail made on the thread. Held by value: a removed item frees it with itself,
    // and the picture crosses threads as an (implicitly shared) QImage, never as a pixmap.
    QImage pendingImage;
};

// One hint drawn on an empty list or table ("Drag & Drop Your Photos Here"), or always.
struct SListOverlay
{
    enum EKind { Text = 0, Image = 1 };
    enum EAnchor { Centre = 0, BottomRight = 1 };

    int32_t kind = Text;
    QString text;          // the hint text, or the resource name of an image hint
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    QImage image;
    QFont font;
    QColor color;
    int32_t anchor = Centre;
    bool drawAlways = false;   // drawn also while the list has rows
};

// One row move of a reorder by drag and drop: the row moved and the drop row it went to.
struct SDragDrop
{
    int32_t from = 0;
    int32_t to = 0;
    bool operator==(const SDragDrop& other) const { return from == other.from && to == other.to; }
};

// The moves of one drop, in the order they were applied.
typedef QList<SDragDrop> ListDragDrop;

Q_DECLARE_METATYPE(SDragDrop)
Q_DECLARE_METATYPE(ListDragDrop)

// Registers ListDragDrop and ListInt for queued signals (idempotent).
void RegisterListThumbTypes();

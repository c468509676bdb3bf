#pragma once
// Sets the icon list and the detail table up the way the Step 1 page and the Step 2 photo strip
// do, and rebuilds their rows from the shared model as the pages do after every change.
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QMimeData>
#include <QMutexLocker>
#include <QUrl>

namespace ListFixture {

// A photo list of the type (0 Step 1, 4 photo strip) with its icons and hints.
inline CListThumb* MakePhotoList(int type, int viewType, bool withThread)
{
    auto* list = new CListThumb;
    list->Initialize(type, false, !withThread);
    list->ptrMutex = &CUserProfile::GetInstance()->ThumbnailMutex;
    list->SetIconSheet(QStringLiteral("Icons-Formats-64.png"), false, 1);
    if (type == LISTTHUMB_TYPE_IMAGES) {
        list->AddTextOverlay(QStringLiteral("Drag & Drop Your Photos Here"), -58, false,
                             QFont(QStringLiteral("Arial"), 16), QColor(120, 120, 120));
        list->AddTextOverlay(QStringLiteral("Or Click To Add Photos"), -29, false,
                             QFont(QStringLiteral("Arial"), 12), QColor(120, 120, 120));
        list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
        list->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 15, false, SListOverlay::Centre);
    } else {
        list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
    }
    list->InitThread();
    list->SetViewType(type == LISTTHUMB_TYPE_IMAGETHUMBS ? 2 : viewType);
    return list;
}

inline int FormatIcon(const QString& path)
{
    return CFormatsEnum::GetInstance()->GetFormat(QFileInfo(path).suffix()).Icon;
}

inline void AddPhotos(CListThumb* list, const QStringList& paths)
{
    for (const QString& path : paths)
        list->AddItem(path, QString(), path, false, FormatIcon(path), true);
}

// The page's rebuild: one row per order entry showing its item's name, then icons and tooltips.
inline void RebuildRows(CListThumb* list, CListThumbDetails* table = nullptr)
{
    QStringList names;
    {
        QMutexLocker lock(list->ptrMutex);
        for (int32_t index : *list->ptrListOrder)
            names.append(list->ptrListThumb->at(index).name);
    }
    list->clear();
    for (int row = 0; row < names.size(); ++row) {
        auto* item = new QListWidgetItem(names.at(row));
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        if (list->viewMode() == QListView::IconMode) {
            item->setSizeHint(QSize(100, 100));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        list->insertItem(row, item);
    }
    list->AssignThumbnails();
    list->UpdateToolTips();
    if (table) {
        table->clearContents();
        table->setRowCount(int(names.size()));
        table->AssignThumbnails();
        table->UpdateToolTips();
    }
}

// The names the rows show, in row order.
inline QStringList RowNames(const CListThumb* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

inline QStringList ModelNames(const CListThumb* list)
{
    QMutexLocker lock(list->ptrMutex);
    QStringList names;
    for (int32_t index : *list->ptrListOrder)
        names.append(list->ptrListThumb->at(index).name);
    return names;
}

// The item's state, read under the list's mutex (the thumbnail thread writes it).
inline SListThumbItem Item(const CListThumb* list, int index)
{
    QMutexLocker lock(list->ptrMutex);
    return list->ptrListThumb->value(index);
}

inline bool ThumbDone(const CListThumb* list, int index)
{
    return Item(list, index).thumbDone;
}

inline int IconCount(const CListThumb* list)
{
    QMutexLocker lock(list->ptrMutex);
    return list->ptrListIcons ? int(list->ptrListIcons->size()) : 0;
}

// Hands a drop to the view's own handler. A drag inside a view has the view as its source, which
// a synthetic event cannot have, so Qt would not deliver it; files from outside go through
// ordinary events instead.
template <typename View>
struct DropAccess : View
{
    static void Drop(View* view, QDropEvent* event) { (view->*(&DropAccess::dropEvent))(event); }
};

inline QMimeData* FileDrag(const QStringList& urls)
{
    auto* data = new QMimeData;
    QList<QUrl> list;
    for (const QString& url : urls)
        list.append(QUrl(url));
    data->setUrls(list);
    return data;
}

}

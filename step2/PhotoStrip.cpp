#include "step2/PhotoStrip.h"

#include "listview/ListThumb.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"

#include <QMutexLocker>

CPhotoStrip::CPhotoStrip(QWidget* page)
    : QObject(page)
    , Page(page)
{
    Profile = CUserProfile::GetInstance();
    Images = CListImages::GetInstance();
    Formats = CFormatsEnum::GetInstance();
}

CListThumb* CPhotoStrip::Build()
{
    listThumbnails = new CListThumb(Page);
    listThumbnails->setObjectName(QStringLiteral("listThumbnails"));
    listThumbnails->setFixedHeight(90);
    return listThumbnails;
}

void CPhotoStrip::Init()
{
    // The photo strip shares the thumbnail lock of the Step 1 lists.
    const bool dark = Profile->ThemeId != 0;
    listThumbnails->Initialize(LISTTHUMB_TYPE_IMAGETHUMBS, dark, false);
    listThumbnails->ptrMutex = &Profile->ThumbnailMutex;
    listThumbnails->setIconSize(QSize(64, 64));
    listThumbnails->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true,
                                    SListOverlay::BottomRight);
    listThumbnails->SetIconSheet(QStringLiteral("Icons-Formats-64.png"), false, 1);
    listThumbnails->InitThread();
    listThumbnails->SetViewType(2);
    // The strip only chooses the photo; its order is the Step 1 list's.
    listThumbnails->setDragDropMode(QAbstractItemView::NoDragDrop);
}

bool CPhotoStrip::StripShowsPhotoList() const
{
    QMutexLocker lock(listThumbnails->ptrMutex);
    const QList<SListThumbItem>& items = *listThumbnails->ptrListThumb;
    const QList<int32_t>& order = *listThumbnails->ptrListOrder;
    if (order.size() != Images->Images.size() || listThumbnails->count() != Images->Images.size())
        return false;
    for (int i = 0; i < order.size(); ++i) {
        const int32_t item = order.at(i);
        if (item < 0 || item >= items.size() || items.at(item).path != Images->Images.at(i).Path)
            return false;
    }
    return true;
}

bool CPhotoStrip::Show(int row)
{
    // An undo or redo that kept the photos keeps the strip's rows and thumbnails: filling it
    // again reads every photo's properties on this thread.
    if (StripShowsPhotoList()) {
        for (int i = 0; i < Images->Images.size(); ++i)
            Images->Images[i].ListIndex = i;
        if (row >= 0 && row < listThumbnails->count() && listThumbnails->currentRow() != row) {
            listThumbnails->setCurrentRow(row);
            return true;
        }
        return false;
    }
    {
        const QSignalBlocker blocker(listThumbnails);
        listThumbnails->clear();
        listThumbnails->RemoveAll();
        for (int i = 0; i < Images->Images.size(); ++i) {
            SImageRecord& photo = Images->Images[i];
            const int icon = Formats->GetFormat(photo.Extension).Icon;
            listThumbnails->AddItem(photo.BaseName, photo.BaseName, photo.Path, false, icon, true);
            if (QListWidgetItem* item = listThumbnails->item(listThumbnails->count() - 1)) {
                item->setSizeHint(QSize(64, 85));
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            }
            photo.ListIndex = i;
        }
        listThumbnails->AssignThumbnails();
        listThumbnails->UpdateToolTips();
    }
    if (row >= 0 && row < listThumbnails->count()) {
        listThumbnails->setCurrentRow(row);
        return true;
    }
    return false;
}

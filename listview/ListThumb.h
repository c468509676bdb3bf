#pragma once
#include "listview/ListItemTexts.h"
#include "listview/ListThumbItem.h"

#include <QIcon>
#include <QList>
#include <QListWidget>
#include <QMutex>
#include <QStringList>
#include <QTimer>

class CImageCache;
class CListDetailsFeed;
class CListThumbThread;

// The program's one icon list: the Step 1 photo list, the filter catalogue of the filter
// selection dialog, the Step 2 filter list, the profile chooser and the Step 2 photo strip
// (EListThumbType). Beside its widget rows it keeps a model: the items (texts, tooltips,
// thumbnail state), the order list (row r shows item ptrListOrder[r]) and the icon list the
// rows' icons index into. The owner fills and rebuilds the widget rows; the model operations
// here (RemoveItem, RemoveAll, MoveItem) change only the model.
//
// Photo lists (types 0 and 4) get thumbnails from a CListThumbThread for the rows that are
// visible: four times a second the list looks at its visible rows and asks the thread for the ones
// without a thumbnail. The item, order and icon lists are guarded by ptrMutex on the GUI
// thread and on the thumbnail thread; the photo lists and the Step 1 detail table share
// CUserProfile::ThumbnailMutex.
//
// The Step 1 list with a thumbnail thread also reads its photos' detail texts in the background
// (CListDetailsThread, copied into the items by CListDetailsFeed): AddItem lists the row at
// once with detailsPending set, and DetailsArrived names the items whose texts came in. Lists without a thread read them in
// AddItem. The photo strip keeps no details: it shows names and thumbnails only, and the
// Step 1 list holds the details read for the project.
//
// Set-up, in this order: Initialize, (photo lists: point ptrMutex at the shared mutex), the
// icons (SetIconSheet or an own list in ptrListIcons), the hints, InitThread (photo lists),
// SetViewType.
class CListThumb : public QListWidget
{
    Q_OBJECT

public:
    explicit CListThumb(QWidget* parent = nullptr);
    ~CListThumb() override;

    // ---- set-up
    // Stores the type and flags; the photo strip (type 4) becomes one line from left to right
    // without scroll bars. A list without a mutex yet gets a private one.
    void Initialize(int listType, bool darkTheme, bool noThread);
    // Size code 0: 32-pixel icons, 1: 64-pixel icons cut from the named strip; other codes
    // change nothing.
    void SetIconSheet(const QString& name, bool themed, int sizeCode);
    void AddImageOverlay(const QString& resourceName, bool themed, int offsetX, int offsetY,
                         bool drawAlways, int anchor);
    void AddTextOverlay(const QString& text, int offsetY, bool drawAlways, const QFont& font,
                        const QColor& color);
    // Photo lists: starts the thumbnail thread (the Step 1 list: also the details thread) and
    // the regular look at the visible rows. Nothing when the list was initialised with noThread.
    void InitThread();
    // 0: list of 32-pixel rows; 1, 2, other: icons of 32, 64 or 128 pixels, wrapped (the photo
    // strip never wraps). Rows can be dragged to reorder; row tooltips are refreshed.
    void SetViewType(int viewType);

    // ---- model (GUI thread)
    // Appends an item and a row showing icon iconIndex. thumbDone marks an item that needs no
    // thumbnail (filters, profiles); a photo passes false and its format's icon.
    void AddItem(const QString& name, const QString& toolTip, const QString& path, bool thumbDone,
                 int iconIndex, bool enabled);
    // A photo's item without a widget row, for an owner that makes every row right after
    // (RebuildRows): the Step 1 page rebuilds its views after each add, so a row made here
    // would only be thrown away.
    void AddModelItem(const QString& path, int iconIndex);
    // The same for many photos at once (iconIndexes[i] for paths[i]): one lock of the lists
    // and one hand-over to the details thread for the whole add.
    void AddModelItems(const QStringList& paths, const QList<int>& iconIndexes);
    // Replaces every widget row: row r shows texts[r] with the icon of the item it shows
    // (waiting thumbnails become icons); hint > 0 makes each row a square of that side with its
    // text centred under the icon. Each row is complete before it is inserted; its tooltip is
    // read from the item when shown (RowToolTip). The rows in view ask for their thumbnails
    // once they are laid out.
    void RebuildRows(const QStringList& texts, int hint);
    // The tooltip of the item shown in the row (empty for no such row); takes the mutex, so it
    // is never called while holding it.
    QString RowToolTip(int row) const;
    void RemoveItem(int row);
    void RemoveAll();
    // Moves one order entry into the gap `to` and records (from, to) in the last drop's moves.
    void MoveItem(int from, int to);
    // Every row's icon and tooltip from its item (waiting thumbnails become icons).
    void AssignThumbnails();
    void UpdateToolTips();
    // Makes the next look ask for the visible rows again (owners call it on resize).
    void ResetVisibleRange();
    void RefreshRow(int row);
    void RefreshItems(int first, int last);
    // The rows of the lines that reach into the viewport: first 0 and last -1 when empty.
    void GetVisibleRange(int& first, int& last);
    // Dimensions, date, camera and the other detail texts from the photo at the item's path.
    static void FillItemInfo(SListThumbItem& item);
    // Reads now the details still being read in the background (before a sort on them).
    void CompleteDetails();
    // True while some item waits for its detail texts.
    bool DetailsPending() const;
    static void ChangeBrightness(QImage& image, int amount);

    int ListType() const { return listType; }
    // The moves of the last drop (or of MoveItem calls since it).
    const ListDragDrop& LastDragDrop() const { return listDragDrop; }

    // ---- shared with the Step 1 detail table and the thumbnail thread
    QList<SListThumbItem>* ptrListThumb;
    QList<int32_t>* ptrListOrder;
    // Freed by this list. An owner may assign a list of its own (the profile chooser does).
    QList<QIcon>* ptrListIcons = nullptr;
    // Guards the three lists; never freed by this list.
    QMutex* ptrMutex = nullptr;
    CListThumbThread* ptrThread;

signals:
    void Clicked();
    void LoadThumbnails();
    void SignalDragDropPanel1(ListDragDrop listDragDrop);
    void SignalDragDropPanel2(ListDragDrop listDragDrop);
    void SignalDragDropFiles(QStringList listFiles);
    // The detail texts of these items (indexes into ptrListThumb) arrived from the background.
    void DetailsArrived(ListInt items);

public slots:
    void ThreadLoadIcons();
    void OnThreadLoadComplete(int first, int last);
    void RepaintView();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool IsPhotoList() const;
    // Appends the item and its order entry; returns the icon the row of the new item shows.
    QIcon AppendItem(const SListThumbItem& item, int iconIndex);
    // The icon a row of the item shows (a waiting thumbnail becomes its icon first); under the
    // mutex.
    QIcon RowIconLocked(SListThumbItem& entry);
    // The tooltip a row of the item shows (photos: escaped).
    QString TipOf(const SListThumbItem& entry) const;
    void RefreshRowLocked(int row);
    void RemoveItemLocked(int row);
    void StopThread();

    CImageCache* imageCache;
    int listType = LISTTHUMB_TYPE_IMAGES;
    QList<SListOverlay> listOverlays;
    QTimer timerLoadIcons;
    int lastFirstVisible = -1;
    QTimer timerRepaint;
    CListDetailsFeed* detailsFeed = nullptr;
    ListDragDrop listDragDrop;
    bool darkTheme = false;
    bool noThread = false;
    // Icons of the sheet come first in the icon list; thumbnail slots follow.
    int sheetIconCount = 0;
    // The folders and types of the photos added, held once.
    ListItemTexts::CTextPool sharedTexts;
    // The mutex of a list that shares none.
    QMutex privateMutex;
};

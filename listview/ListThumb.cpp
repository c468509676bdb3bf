#include "listview/ListThumb.h"

#include "engine/ImageManager.h"
#include "gui/ImageCache.h"
#include "listview/ListDetailsFeed.h"
#include "listview/ListDetailsThread.h"
#include "listview/ListDrops.h"
#include "listview/ListItemTexts.h"
#include "listview/ListMoves.h"
#include "listview/ListNewItem.h"
#include "listview/ListOverlays.h"
#include "listview/ListRowIcons.h"
#include "listview/ListThumbModel.h"
#include "listview/ListThumbThread.h"
#include "listview/VisibleRange.h"
#include "model/Utils.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QTimer>
#include <utility>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int PhotoRowType = QListWidgetItem::UserType + 1;

// A row of RebuildRows. It keeps its text and icon; its size and alignment are the same for
// every row, and its tooltip is read from the list's item when the view asks, so thousands of
// rows hold no copies of them.
class CPhotoRow : public QListWidgetItem
{
public:
    CPhotoRow(const QString& text, int hint) : QListWidgetItem(text, nullptr, PhotoRowType), Hint(hint)
    {
        setFlags(flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    }

    QVariant data(int role) const override
    {
        if (role == Qt::SizeHintRole && Hint > 0)
            return QSize(Hint, Hint);
        if (role == Qt::TextAlignmentRole && Hint > 0)
            return int(Qt::AlignHCenter | Qt::AlignTop);
        if (role == Qt::ToolTipRole) {
            const auto* list = static_cast<const CListThumb*>(listWidget());
            return list ? list->RowToolTip(list->row(this)) : QString();
        }
        return QListWidgetItem::data(role);
    }

    QListWidgetItem* clone() const override { return new CPhotoRow(*this); }

private:
    int Hint;
};

}

CListThumb::CListThumb(QWidget* parent)
    : QListWidget(parent),
      ptrListThumb(new QList<SListThumbItem>),
      ptrListOrder(new QList<int32_t>),
      ptrThread(new CListThumbThread),
      imageCache(CImageCache::GetInstance())
{
    RegisterListThumbTypes();
    // The hints stay in place while the rows scroll.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

CListThumb::~CListThumb()
{
    timerLoadIcons.stop();
    timerRepaint.stop();
    StopThread();
    delete ptrListThumb;
    delete ptrListOrder;
    delete ptrListIcons;
}

void CListThumb::StopThread()
{
    if (!ptrThread)
        return;
    ptrThread->stopFlag = true;
    ptrThread->wait();
    delete ptrThread;
    ptrThread = nullptr;
    delete detailsFeed;   // stops its thread
    detailsFeed = nullptr;
}

bool CListThumb::IsPhotoList() const
{
    return listType == LISTTHUMB_TYPE_IMAGES || listType == LISTTHUMB_TYPE_IMAGETHUMBS;
}

// ---- set-up

void CListThumb::Initialize(int type, bool dark, bool withoutThread)
{
    listType = type;
    darkTheme = dark;
    noThread = withoutThread;
    if (listType == LISTTHUMB_TYPE_IMAGETHUMBS) {
        LogDebug(QStringLiteral("CListThumb::Initialize"), QStringLiteral("LISTTHUMB_TYPE_IMAGETHUMBS"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFlow(QListView::LeftToRight);
        setResizeMode(QListView::Adjust);
    }
    if (!ptrMutex)
        ptrMutex = &privateMutex;
    // Photo names differ at their ends ("IMG_0412") more often than at their starts.
    if (IsPhotoList())
        setTextElideMode(Qt::ElideMiddle);
}

void CListThumb::SetIconSheet(const QString& name, bool themed, int sizeCode)
{
    if (sizeCode != 0 && sizeCode != 1)
        return;
    QList<QIcon>* icons = imageCache->GetIcons(name, themed, sizeCode == 0 ? 32 : 64);
    QMutexLocker lock(ptrMutex);
    delete ptrListIcons;
    ptrListIcons = icons;
    sheetIconCount = int(icons->size());
    if (ptrThread)
        ptrThread->ptrListIcons = icons;
}

void CListThumb::AddImageOverlay(const QString& resourceName, bool themed, int offsetX, int offsetY,
                                 bool drawAlways, int anchor)
{
    const QImage image = imageCache->GetImage(resourceName, themed, true);
    listOverlays.append(ListOverlays::ImageHint(image, resourceName, offsetX, offsetY, drawAlways, anchor));
}

void CListThumb::AddTextOverlay(const QString& text, int offsetY, bool drawAlways, const QFont& font,
                                const QColor& color)
{
    listOverlays.append(ListOverlays::TextHint(text, offsetY, drawAlways, font, color));
}

void CListThumb::InitThread()
{
    LogDebug(QStringLiteral("CListThumb::InitThread"));
    if (noThread || !ptrThread || ptrThread->isRunning())
        return;
    ptrThread->ptrMutex = ptrMutex;
    ptrThread->ptrListThumb = ptrListThumb;
    ptrThread->ptrListOrder = ptrListOrder;
    ptrThread->ptrListIcons = ptrListIcons;
    // The screen's ratio is read here, on the GUI thread.
    ptrThread->thumbnailEdge = 128 * qMax(1, int(qGuiApp->devicePixelRatio()));
    ptrThread->start();
    connect(this, &CListThumb::LoadThumbnails, ptrThread, &CListThumbThread::LoadThumbnails,
            Qt::QueuedConnection);
    connect(ptrThread, &CListThumbThread::OnThreadLoadComplete, this, &CListThumb::OnThreadLoadComplete,
            Qt::QueuedConnection);
    connect(&timerLoadIcons, &QTimer::timeout, this, &CListThumb::ThreadLoadIcons);
    connect(&timerRepaint, &QTimer::timeout, this, &CListThumb::RepaintView);
    timerLoadIcons.start(ListThumbModel::VisibleRowsPollMs);

    if (listType != LISTTHUMB_TYPE_IMAGES)
        return;
    detailsFeed = new CListDetailsFeed(ptrListThumb, ptrMutex);
    connect(detailsFeed, &CListDetailsFeed::Arrived, this, &CListThumb::DetailsArrived);
}

void CListThumb::SetViewType(int viewType)
{
    switch (viewType) {
    case 0:
        setIconSize(QSize(32, 32));
        setViewMode(QListView::ListMode);
        setWrapping(false);
        break;
    case 1:
        setIconSize(QSize(32, 32));
        setViewMode(QListView::IconMode);
        setWrapping(true);
        break;
    case 2:
        setIconSize(QSize(64, 64));
        setViewMode(QListView::IconMode);
        setWrapping(true);
        break;
    default:
        setIconSize(QSize(128, 128));
        setViewMode(QListView::IconMode);
        setWrapping(true);
        break;
    }
    if (listType == LISTTHUMB_TYPE_IMAGETHUMBS)
        setWrapping(false);
    // Wrapped icons flow again into the width the list has after every resize.
    if (isWrapping())
        setResizeMode(QListView::Adjust);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::CopyAction);
    UpdateToolTips();
}

// ---- model

void CListThumb::AddItem(const QString& name, const QString& toolTip, const QString& path, bool thumbDone,
                         int iconIndex, bool enabled)
{
    // A line for each photo would cost more than listing it when thousands are added at once.
    if (!IsPhotoList())
        LogDebug(QStringLiteral("CListThumb::AddItem"), path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    const SListThumbItem item = ListNewItem::Make(path, toolTip, thumbDone, iconIndex, enabled,
                                                  listType == LISTTHUMB_TYPE_IMAGETHUMBS,
                                                  detailsFeed != nullptr, sharedTexts);
    const int oldCount = count();
    const QIcon icon = AppendItem(item, iconIndex);

    auto* row = new QListWidgetItem(icon, name);
    row->setToolTip(IsPhotoList() ? ListRowIcons::PhotoToolTip(toolTip) : toolTip);
    if (!enabled) {
        row->setForeground(darkTheme ? QColor(80, 80, 80) : QColor(200, 200, 200));
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty()) {
            QImage image = icon.pixmap(sizes.first()).toImage();
            ChangeBrightness(image, darkTheme ? -100 : 0);
            row->setIcon(QIcon(QPixmap::fromImage(image)));
        }
    }
    insertItem(oldCount, row);
    if (item.detailsPending)
        detailsFeed->Enqueue(path);
}

QIcon CListThumb::AppendItem(const SListThumbItem& item, int iconIndex)
{
    QMutexLocker lock(ptrMutex);
    ptrListOrder->append(int32_t(ptrListThumb->size()));
    ptrListThumb->append(item);
    return ListRowIcons::IconAt(ptrListIcons, iconIndex);
}

void CListThumb::AddModelItem(const QString& path, int iconIndex)
{
    AddModelItems({path}, {iconIndex});
}

void CListThumb::AddModelItems(const QStringList& paths, const QList<int>& iconIndexes)
{
    const int added = int(qMin(paths.size(), iconIndexes.size()));
    // Made outside the lock: each looks at its file.
    QList<SListThumbItem> items;
    items.reserve(added);
    QStringList pending;
    for (int i = 0; i < added; ++i) {
        items.append(ListNewItem::Make(paths.at(i), QString(), false, iconIndexes.at(i), true,
                                       listType == LISTTHUMB_TYPE_IMAGETHUMBS, detailsFeed != nullptr,
                                       sharedTexts));
        if (items.constLast().detailsPending)
            pending.append(paths.at(i));
    }
    {
        QMutexLocker lock(ptrMutex);
        ptrListThumb->reserve(ptrListThumb->size() + added);
        ptrListOrder->reserve(ptrListOrder->size() + added);
        for (SListThumbItem& item : items) {
            ptrListOrder->append(int32_t(ptrListThumb->size()));
            ptrListThumb->append(std::move(item));
        }
    }
    if (!pending.isEmpty())
        detailsFeed->Enqueue(pending);
}

void CListThumb::RebuildRows(const QStringList& texts, int hint)
{
    clear();
    QList<QListWidgetItem*> rows;
    rows.reserve(texts.size());
    {
        QMutexLocker lock(ptrMutex);
        for (int r = 0; r < texts.size(); ++r) {
            auto* row = new CPhotoRow(texts.at(r), hint);
            const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, r);
            if (index >= 0)
                row->setIcon(RowIconLocked((*ptrListThumb)[index]));
            rows.append(row);
        }
    }
    for (int r = 0; r < rows.size(); ++r)
        insertItem(r, rows.at(r));
    lastFirstVisible = -1;
    // The rows in view ask for their thumbnails as soon as the new rows are laid out.
    QTimer::singleShot(0, this, &CListThumb::ThreadLoadIcons);
}

void CListThumb::RemoveItem(int row)
{
    QMutexLocker lock(ptrMutex);
    RemoveItemLocked(row);
}

void CListThumb::RemoveItemLocked(int row)
{
    // Photo lists give a thumbnail's slot back, so the icon list never outgrows the photos.
    const QList<int> renumbered = ListThumbModel::RemoveRow(*ptrListThumb, *ptrListOrder, ptrListIcons, row,
                                                            IsPhotoList(), sheetIconCount);
    if (renumbered.isEmpty())
        return;
    for (int r = 0; r < ptrListOrder->size(); ++r) {
        if (renumbered.contains(ptrListOrder->at(r)))
            RefreshRowLocked(r);
    }
}

void CListThumb::RemoveAll()
{
    sharedTexts = ListItemTexts::CTextPool();
    if (detailsFeed)
        detailsFeed->ClearQueue();
    const int count = [this] {
        QMutexLocker lock(ptrMutex);
        return int(ptrListThumb->size());
    }();
    // One photo at a time, so the thumbnail thread waits at most for one removal.
    for (int i = 0; i < count; ++i) {
        QMutexLocker lock(ptrMutex);
        RemoveItemLocked(0);
    }
}

void CListThumb::MoveItem(int from, int to)
{
    {
        QMutexLocker lock(ptrMutex);
        ListMoves::MoveEntry(*ptrListOrder, from, to);
    }
    listDragDrop.append(SDragDrop{from, to});
}

void CListThumb::AssignThumbnails()
{
    int items;
    {
        QMutexLocker lock(ptrMutex);
        items = int(ptrListThumb->size());
    }
    if (items == 0)
        return;
    LogDebug(QStringLiteral("CListThumb::AssignThumbnails"), QStringLiteral("ptrListThumb->size(): %1").arg(items));
    RefreshItems(0, items - 1);
    lastFirstVisible = -1;
    // The rows in view ask for their thumbnails as soon as the rebuilt rows are laid out.
    QTimer::singleShot(0, this, &CListThumb::ThreadLoadIcons);
}

void CListThumb::UpdateToolTips()
{
    QMutexLocker lock(ptrMutex);
    for (int r = 0; r < count(); ++r) {
        const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, r);
        if (index < 0)
            continue;
        if (item(r)->type() != PhotoRowType)
            item(r)->setToolTip(TipOf(ptrListThumb->at(index)));
    }
}

void CListThumb::ResetVisibleRange()
{
    lastFirstVisible = -1;
}

void CListThumb::RefreshRow(int row)
{
    QMutexLocker lock(ptrMutex);
    RefreshRowLocked(row);
}

void CListThumb::RefreshRowLocked(int row)
{
    if (row < 0 || row >= count())
        return;
    const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
    if (index < 0)
        return;
    SListThumbItem& entry = (*ptrListThumb)[index];
    QListWidgetItem* rowItem = item(row);
    rowItem->setIcon(RowIconLocked(entry));
    if (rowItem->type() != PhotoRowType)
        rowItem->setToolTip(TipOf(entry));
}

QString CListThumb::TipOf(const SListThumbItem& entry) const
{
    return IsPhotoList() ? ListRowIcons::PhotoToolTip(entry.toolTip) : entry.toolTip;
}

QString CListThumb::RowToolTip(int row) const
{
    QMutexLocker lock(ptrMutex);
    const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
    return index < 0 ? QString() : TipOf(ptrListThumb->at(index));
}

QIcon CListThumb::RowIconLocked(SListThumbItem& entry)
{
    ListRowIcons::TakePendingIcon(entry, ptrListIcons);
    QIcon icon = ListRowIcons::IconAt(ptrListIcons, entry.iconIndex);
    if (!entry.enabled && darkTheme) {
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty()) {
            QImage image = icon.pixmap(sizes.first()).toImage();
            ChangeBrightness(image, -100);
            icon = QIcon(QPixmap::fromImage(image));
        }
    }
    return icon;
}

void CListThumb::RefreshItems(int first, int last)
{
    QMutexLocker lock(ptrMutex);
    for (int row = first; row <= last; ++row)
        RefreshRowLocked(row);
}

void CListThumb::GetVisibleRange(int& first, int& last)
{
    const int s = spacing();
    const int rows = count();
    if (listType == LISTTHUMB_TYPE_IMAGETHUMBS) {
        const QRect area = viewport()->rect();
        QListWidgetItem* left = itemAt(QPoint(area.left() + s, s));
        QListWidgetItem* right = itemAt(QPoint(area.right() - s, s));
        first = left ? row(left) : 0;
        last = right ? row(right) : rows - 1;
    } else {
        SVisibleRangeProbe probe;
        probe.rowAt = [this](const QPoint& p) {
            QListWidgetItem* found = itemAt(p);
            return found ? row(found) : -1;
        };
        probe.rectOf = [this](int r) { return visualItemRect(item(r)); };
        probe.viewport = viewport()->rect();
        probe.spacing = s;
        WalkVisibleRange(probe, first, last);
    }
    if (first < 0)
        first = 0;
    if (last > rows - 1)
        last = rows - 1;
}

void CListThumb::FillItemInfo(SListThumbItem& item)
{
    CListDetailsThread::ReadDetails(item);
}

void CListThumb::CompleteDetails()
{
    CListDetailsThread::CompletePending(ptrListThumb, ptrMutex);
}

bool CListThumb::DetailsPending() const
{
    QMutexLocker lock(ptrMutex);
    for (const SListThumbItem& item : std::as_const(*ptrListThumb)) {
        if (item.detailsPending)
            return true;
    }
    return false;
}

void CListThumb::ChangeBrightness(QImage& image, int amount)
{
    ListRowIcons::ChangeBrightness(image, amount);
}

// ---- thumbnails

void CListThumb::ThreadLoadIcons()
{
    if (!isVisible())
        return;
    int first = 0;
    int last = -1;
    ListThumbModel::EThumbnailPoll poll;
    {
        QMutexLocker lock(ptrMutex);
        GetVisibleRange(first, last);
        poll = ListThumbModel::PollThumbnails(*ptrListThumb, *ptrListOrder, first, last, count(), lastFirstVisible);
    }
    if (poll == ListThumbModel::EThumbnailPoll::Request && ptrThread) {
        ptrThread->Request(first, last);
        emit LoadThumbnails();
    } else if (poll != ListThumbModel::EThumbnailPoll::Nothing) {
        RefreshItems(first, last);
    }
}

void CListThumb::OnThreadLoadComplete(int first, int last)
{
    lastFirstVisible = -1;
    RefreshItems(first, last);
}

void CListThumb::RepaintView()
{
    viewport()->update();
}

// ---- events

void CListThumb::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit Clicked();
    QListWidget::mousePressEvent(event);
}

void CListThumb::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        ListOverlays::Paint(painter, listOverlays, viewport()->size(), count() == 0);
    }
    QListWidget::paintEvent(event);
}

void CListThumb::dragEnterEvent(QDragEnterEvent* event)
{
    if (ListDrops::BringsFiles(event, this)) {
        if (listType != LISTTHUMB_TYPE_IMAGES) {
            // Only the Step 1 photo list takes files; the other lists only reorder their rows.
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        return;
    }
    QListWidget::dragEnterEvent(event);
}

void CListThumb::dragMoveEvent(QDragMoveEvent* event)
{
    // An internal-move view refuses drags from elsewhere; files dropped on the photo list are
    // what adds them.
    if (listType == LISTTHUMB_TYPE_IMAGES && ListDrops::BringsFiles(event, this)) {
        event->acceptProposedAction();
        return;
    }
    QListWidget::dragMoveEvent(event);
}

void CListThumb::dropEvent(QDropEvent* event)
{
    if (ListDrops::BringsFiles(event, this)) {
        if (listType != LISTTHUMB_TYPE_IMAGES) {
            event->ignore();
            return;
        }
        const QStringList files = ListDrops::LocalFiles(event);
        // Copy, never move: the file manager must keep the files it offered.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (!files.isEmpty())
            emit SignalDragDropFiles(files);
        return;
    }

    QList<int32_t> rows;
    for (QListWidgetItem* selected : selectedItems())
        rows.append(row(selected));
    QListWidgetItem* under = itemAt(event->position().toPoint());
    const int target = under ? row(under) : count();
    listDragDrop.clear();
    for (const SDragDrop& move : ListMoves::PlanDrop(rows, target))
        MoveItem(move.from, move.to);
    lastFirstVisible = -1;
    // The owner rebuilds the rows from the moves. Told "moved", the view would delete the
    // dragged rows once the drag ends, so the drop is taken without an action.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();

    if (listType == LISTTHUMB_TYPE_IMAGES) {
        emit SignalDragDropPanel1(listDragDrop);
        if (viewMode() == QListView::IconMode && !timerRepaint.isActive())
            timerRepaint.start(100);
    } else if (listType == LISTTHUMB_TYPE_FILTERS) {
        emit SignalDragDropPanel2(listDragDrop);
    }
}

void RegisterListThumbTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SDragDrop>("SDragDrop");
        qRegisterMetaType<ListDragDrop>("ListDragDrop");
        qRegisterMetaType<ListInt>("ListInt");
        return true;
    }();
    Q_UNUSED(registered);
}

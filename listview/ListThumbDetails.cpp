#include "listview/ListThumbDetails.h"

#include "gui/ImageCache.h"
#include "listview/DetailColumns.h"
#include "listview/ListDrops.h"
#include "listview/ListMoves.h"
#include "listview/ListOverlays.h"
#include "listview/ListRowIcons.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbModel.h"
#include "listview/ListThumbThread.h"
#include "listview/VisibleRange.h"
#include "model/SettingsStore.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <utility>


namespace {
const QString HeaderStateKey = QStringLiteral("Settings/ListThumbDetails.HorizontalHeader.State");

// A cell that keeps no texts of its own: what it shows is read from the shared item of its row
// when the view asks, so a table of thousands of photos holds no second copy of their details
// and a rebuild only makes empty cells.
class CDetailCell : public QTableWidgetItem
{
public:
    explicit CDetailCell(int column) : QTableWidgetItem(UserType), Column(column)
    {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    }

    QVariant data(int role) const override
    {
        const auto* table = static_cast<const CListThumbDetails*>(tableWidget());
        if (table && CListThumbDetails::IsSharedRole(role, Column))
            return table->SharedCellData(row(), Column, role);
        return QTableWidgetItem::data(role);
    }

    QTableWidgetItem* clone() const override { return new CDetailCell(*this); }

private:
    int Column;
};
}

CListThumbDetails::CListThumbDetails(QWidget* parent)
    : QTableWidget(parent), imageCache(CImageCache::GetInstance())
{
    RegisterListThumbTypes();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));

    setColumnCount(DetailColumns::Count);
    for (int c = 0; c < DetailColumns::Count; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(ColumnTitle(c)));
    RestoreHeader();

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(25);
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &CListThumbDetails::SortByColumn);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &CListThumbDetails::HorizontalHeaderRightClick);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragDropOverwriteMode(true);
    setDefaultDropAction(Qt::IgnoreAction);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    // One line a cell, shortened in the middle: file names and folders differ at their ends
    // more often than at their starts (wrapped, "IMG-2019-0412" would show as "IMG-…").
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
}

CListThumbDetails::~CListThumbDetails()
{
    WriteSettingBytes(HeaderStateKey, horizontalHeader()->saveState());
}

void CListThumbDetails::RestoreHeader()
{
    const QByteArray state = ReadSettingBytes(HeaderStateKey, QByteArray());
    if (!state.isEmpty() && horizontalHeader()->restoreState(state)
        && horizontalHeader()->count() == DetailColumns::Count)
        return;
    // The widths fit the dates and sizes in the desktop's font, which may be wider than the
    // one they were chosen for.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 10;
    for (int c = 0; c < DetailColumns::Count; ++c) {
        setColumnHidden(c, DetailColumns::HiddenByDefault(c));
        const QString sample = DetailColumns::SampleText(c);
        const int fit = sample.isEmpty() ? 0 : fontMetrics().horizontalAdvance(sample) + padding;
        setColumnWidth(c, qMax(DetailColumns::DefaultWidth(c), fit));
    }
}

QString CListThumbDetails::ColumnTitle(int column) const
{
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    if (header && !header->text().isEmpty())
        return header->text();
    return QCoreApplication::translate("CMainPanel1", DetailColumns::HeaderText(column));
}

void CListThumbDetails::ShareModelOf(const CListThumb* list)
{
    ptrListThumb = list->ptrListThumb;
    ptrListOrder = list->ptrListOrder;
    ptrListIcons = list->ptrListIcons;
    ptrMutex = list->ptrMutex;
    ptrThread = list->ptrThread;
}

void CListThumbDetails::AddItem(const QString&, const QString&, const QString&, const QString&)
{
}

void CListThumbDetails::AddImageOverlay(const QString& resourceName, bool themed, int offsetX, int offsetY,
                                        bool drawAlways, int anchor)
{
    const QImage image = imageCache->GetImage(resourceName, themed, true);
    listOverlays.append(ListOverlays::ImageHint(image, resourceName, offsetX, offsetY, drawAlways, anchor));
}

void CListThumbDetails::AddTextOverlay(const QString& text, int offsetY, bool drawAlways, const QFont& font,
                                       const QColor& color)
{
    listOverlays.append(ListOverlays::TextHint(text, offsetY, drawAlways, font, color));
}

void CListThumbDetails::ConnectThread()
{
    if (!ptrThread)
        return;
    connect(this, &CListThumbDetails::LoadThumbnails, ptrThread, &CListThumbThread::LoadThumbnails,
            Qt::QueuedConnection);
    connect(ptrThread, &CListThumbThread::OnThreadLoadComplete, this,
            &CListThumbDetails::OnThreadLoadComplete, Qt::QueuedConnection);
    connect(&timerLoadIcons, &QTimer::timeout, this, &CListThumbDetails::ThreadLoadIcons);
    timerLoadIcons.start(ListThumbModel::VisibleRowsPollMs);
}

void CListThumbDetails::AssignThumbnails()
{
    if (!ptrMutex)
        return;
    MakeMissingCells();
    {
        QMutexLocker lock(ptrMutex);
        const int rows = int(qMin<qsizetype>(rowCount(), ptrListOrder->size()));
        for (int row = 0; row < rows; ++row)
            RefreshRowLocked(row);
    }
    viewport()->update();
    lastFirstVisible = -1;
    // The rows in view ask for their thumbnails as soon as the rebuilt rows are laid out.
    QTimer::singleShot(0, this, &CListThumbDetails::ThreadLoadIcons);
}

void CListThumbDetails::UpdateToolTips()
{
    // The tooltips are read from the items when shown.
    viewport()->update();
}

void CListThumbDetails::MakeMissingCells()
{
    // A table put away behind the icon list holds rows without cells; they are made when it
    // is shown again.
    if (isHidden())
        return;
    // One change of the whole table instead of a signal per cell; the view repaints after.
    const QSignalBlocker quiet(model());
    for (int row = 0; row < rowCount(); ++row) {
        for (int c = 0; c < DetailColumns::Count; ++c) {
            if (!item(row, c))
                setItem(row, c, new CDetailCell(c));
        }
    }
}

bool CListThumbDetails::IsSharedRole(int role, int column)
{
    return role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole
           || role == Qt::TextAlignmentRole || (role == Qt::DecorationRole && column == 0);
}

QVariant CListThumbDetails::SharedCellData(int row, int column, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        // Name and folder read from the left, the short values are centred.
        const Qt::Alignment alignment = (column == 0 || column == 5) ? Qt::AlignLeft | Qt::AlignVCenter
                                                                       : Qt::AlignCenter;
        return QVariant::fromValue(int(alignment));
    }
    if (!ptrMutex)
        return QVariant();
    QMutexLocker lock(ptrMutex);
    const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
    if (index < 0)
        return QVariant();
    const SListThumbItem& entry = ptrListThumb->at(index);
    switch (role) {
    case Qt::DecorationRole:
        return ListRowIcons::IconAt(ptrListIcons, entry.iconIndex);
    case Qt::ToolTipRole:
        return ListRowIcons::PhotoToolTip(entry.toolTip);
    default:
        return DetailColumns::CellText(entry, column);
    }
}

void CListThumbDetails::PrepareView()
{
    setIconSize(QSize(25, 25));
    UpdateToolTips();
}

void CListThumbDetails::ResetVisibleRange()
{
    lastFirstVisible = -1;
}

void CListThumbDetails::RefreshRow(int row)
{
    if (!ptrMutex)
        return;
    {
        QMutexLocker lock(ptrMutex);
        RefreshRowLocked(row);
    }
    viewport()->update();
}

void CListThumbDetails::RefreshItemRows(const ListInt& items)
{
    // The cells read the new texts from the items when painted.
    if (!items.isEmpty())
        viewport()->update();
    SortWhenDetailsComplete();
}

void CListThumbDetails::RefreshRowLocked(int row)
{
    // No cell is touched here: a cell asks for the mutex when it is read.
    const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
    if (index < 0)
        return;
    ListRowIcons::TakePendingIcon((*ptrListThumb)[index], ptrListIcons);
}

void CListThumbDetails::MoveItem(int from, int to)
{
    if (ptrMutex) {
        QMutexLocker lock(ptrMutex);
        ListMoves::MoveEntry(*ptrListOrder, from, to);
    }
    listDragDrop.append(SDragDrop{from, to});
}

void CListThumbDetails::GetVisibleRange(int& first, int& last)
{
    SVisibleRangeProbe probe;
    probe.rowAt = [this](const QPoint& p) { return rowAt(p.y()); };
    probe.rectOf = [this](int r) { return QRect(0, rowViewportPosition(r), 1, rowHeight(r)); };
    probe.viewport = viewport()->rect();
    probe.spacing = 0;
    WalkVisibleRange(probe, first, last);
    if (last > rowCount() - 1)
        last = rowCount() - 1;
}

void CListThumbDetails::showEvent(QShowEvent* event)
{
    MakeMissingCells();
    QTableWidget::showEvent(event);
}

// ---- thumbnails

void CListThumbDetails::ThreadLoadIcons()
{
    if (!isVisible() || !ptrMutex)
        return;
    int first = -1;
    int last = -1;
    ListThumbModel::EThumbnailPoll poll;
    {
        QMutexLocker lock(ptrMutex);
        GetVisibleRange(first, last);
        poll = ListThumbModel::PollThumbnails(*ptrListThumb, *ptrListOrder, first, last, rowCount(),
                                              lastFirstVisible);
    }
    if (poll == ListThumbModel::EThumbnailPoll::Request && ptrThread) {
        ptrThread->Request(first, last);
        emit LoadThumbnails();
    } else if (poll != ListThumbModel::EThumbnailPoll::Nothing) {
        for (int row = first; row <= last; ++row)
            RefreshRow(row);
    }
}

void CListThumbDetails::OnThreadLoadComplete(int first, int last)
{
    lastFirstVisible = -1;
    for (int row = first; row <= last; ++row)
        RefreshRow(row);
}

bool CListThumbDetails::AnyDetailsPending() const
{
    QMutexLocker lock(ptrMutex);
    return std::any_of(ptrListThumb->cbegin(), ptrListThumb->cend(),
                       [](const SListThumbItem& item) { return item.detailsPending; });
}

void CListThumbDetails::SortByColumn(int column)
{
    if (!ptrMutex)
        return;
    // The header flipped its indicator before telling us: the first click on a column sorts
    // ascending, the next one descending.
    const Qt::SortOrder order = horizontalHeader()->sortIndicatorOrder();
    // Reading the missing details here would freeze the window for seconds after a large add:
    // the sort waits for the background reads instead, and the indicator shows it is coming.
    if (DetailColumns::NeedsDetails(column) && AnyDetailsPending()) {
        waitingSortColumn = column;
        waitingSortOrder = order;
        return;
    }
    waitingSortColumn = -1;
    Sort(column, order == Qt::DescendingOrder);
}

void CListThumbDetails::SortWhenDetailsComplete()
{
    if (waitingSortColumn < 0 || AnyDetailsPending())
        return;
    const int column = std::exchange(waitingSortColumn, -1);
    // A rebuild since (an add, a drop, another click) reset or moved the indicator: that sort
    // is no longer asked for.
    QHeaderView* header = horizontalHeader();
    if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != waitingSortOrder)
        return;
    Sort(column, waitingSortOrder == Qt::DescendingOrder);
}

void CListThumbDetails::Sort(int column, bool descending)
{
    ListInt rows;
    {
        QMutexLocker lock(ptrMutex);
        QList<DetailColumns::SSortKey> keys;
        keys.reserve(ptrListOrder->size());
        for (int row = 0; row < ptrListOrder->size(); ++row) {
            const int index = ListThumbModel::ItemAtRow(*ptrListThumb, *ptrListOrder, row);
            keys.append(index < 0 ? DetailColumns::SSortKey()
                                  : DetailColumns::SortKey(ptrListThumb->at(index), column));
        }
        rows = DetailColumns::SortedRows(keys, descending);
        QList<int32_t> sorted;
        sorted.reserve(rows.size());
        for (int32_t from : std::as_const(rows))
            sorted.append(ptrListOrder->at(from));
        *ptrListOrder = sorted;
    }
    // After unlocking: the owner rebuilds both views, which takes the mutex again.
    emit SignalSort(rows);
}

void CListThumbDetails::HorizontalHeaderRightClick(const QPoint&)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuColumns"));
    for (int c = 0; c < DetailColumns::Count; ++c) {
        QAction* action = menu.addAction(ColumnTitle(c));
        action->setObjectName(QStringLiteral("actionColumn%1").arg(c));
        action->setCheckable(true);
        action->setChecked(!isColumnHidden(c));
        connect(action, &QAction::triggered, this, [this, c] { HorizontalHeaderClicked(c); });
    }
    menu.exec(QCursor::pos());
}

void CListThumbDetails::HorizontalHeaderClicked(int index)
{
    if (index < 0 || index >= columnCount())
        return;
    if (isColumnHidden(index)) {
        setColumnHidden(index, false);
        return;
    }
    int visible = 0;
    for (int c = 0; c < columnCount(); ++c)
        visible += isColumnHidden(c) ? 0 : 1;
    // The last visible column stays: a table without columns could not be brought back.
    if (visible >= 2)
        setColumnHidden(index, true);
}

void CListThumbDetails::RepaintView()
{
    viewport()->update();
}

// ---- events

void CListThumbDetails::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit Clicked();
    QTableWidget::mousePressEvent(event);
}

void CListThumbDetails::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home && rowCount() > 0) {
        selectRow(0);
        return;
    }
    if (event->key() == Qt::Key_End && rowCount() > 0) {
        selectRow(rowCount() - 1);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CListThumbDetails::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        ListOverlays::Paint(painter, listOverlays, viewport()->size(), rowCount() == 0);
    }
    QTableWidget::paintEvent(event);
}

void CListThumbDetails::dragEnterEvent(QDragEnterEvent* event)
{
    if (ListDrops::BringsFiles(event, this)) {
        event->acceptProposedAction();
        return;
    }
    QTableWidget::dragEnterEvent(event);
}

void CListThumbDetails::dragMoveEvent(QDragMoveEvent* event)
{
    if (ListDrops::BringsFiles(event, this)) {
        event->acceptProposedAction();
        return;
    }
    QTableWidget::dragMoveEvent(event);
}

void CListThumbDetails::dropEvent(QDropEvent* event)
{
    event->accept();
    if (event->mimeData()->hasUrls()) {
        // Copy, never move: the file manager must keep the files it offered.
        event->setDropAction(Qt::CopyAction);
        const QStringList files = ListDrops::LocalFiles(event);
        if (!files.isEmpty())
            emit SignalDragDropFiles(files);
        return;
    }

    QList<int32_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    const int under = rowAt(int(event->position().y()));
    const int target = under >= 0 ? under : rowCount();
    listDragDrop.clear();
    for (const SDragDrop& move : ListMoves::PlanDrop(rows, target))
        MoveItem(move.from, move.to);
    // The owner rebuilds the rows from the moves. Told "moved", the view would clear the
    // dragged cells once the drag ends, so the drop is taken without an action.
    event->setDropAction(Qt::IgnoreAction);
    emit SignalDragDropPanel1(listDragDrop);
}

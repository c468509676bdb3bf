#include "step1/Step1Views.h"

#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QString ViewTypeKey = QStringLiteral("GUI/Step1.ViewType");
}

CStep1Views::CStep1Views(QWidget* parent)
    : List(new CListThumb(parent))
    , Table(new CListThumbDetails(parent))
    , Images(CListImages::GetInstance())
{
    List->setObjectName(QStringLiteral("listImages"));
    List->setViewMode(QListView::IconMode);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setDragEnabled(true);
    List->setAcceptDrops(true);
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    List->setMinimumSize(100, 100);
    Table->setObjectName(QStringLiteral("listImagesDetails"));
    Table->setAcceptDrops(true);
    Table->setDragEnabled(true);
}

void CStep1Views::SetUp(bool dark, QMutex* thumbnailMutex)
{
    // Both views show the same hint and symbols while the list is empty.
    auto addOverlays = [](auto* view) {
        const QColor hintColour(190, 190, 190, 255);
        view->AddTextOverlay(QCoreApplication::translate("CMainPanel1", "Drag & Drop Your Photos Here"), -58, false,
                             QFont(QStringLiteral("Arial"), 16), hintColour);
        view->AddTextOverlay(QCoreApplication::translate("CMainPanel1", "Or Click To Add Photos"), -29, false,
                             QFont(QStringLiteral("Arial"), 12), hintColour);
        view->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
        view->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 15, false, SListOverlay::Centre);
    };
    List->ptrMutex = thumbnailMutex;
    List->Initialize(LISTTHUMB_TYPE_IMAGES, dark, false);
    addOverlays(List);
    List->SetIconSheet(QStringLiteral("Icons-Formats-64.png"), false, 1);
    List->InitThread();

    Table->ShareModelOf(List);
    addOverlays(Table);
    Table->ConnectThread();
    // Rows are listed at once; their detail texts fill in as the list reads them.
    QObject::connect(List, &CListThumb::DetailsArrived, Table, &CListThumbDetails::RefreshItemRows);
}

bool CStep1Views::TableVisible() const
{
    return !Table->isHidden();
}

bool CStep1Views::HasRows() const
{
    return TableVisible() ? Table->rowCount() > 0 : List->count() > 0;
}

QList<int> CStep1Views::SelectedRows() const
{
    QList<int> rows;
    if (TableVisible()) {
        for (const QModelIndex& index : Table->selectionModel()->selectedRows(0))
            rows.append(index.row());
    } else {
        for (const QModelIndex& index : List->selectionModel()->selectedIndexes())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CStep1Views::CurrentRow() const
{
    return TableVisible() ? Table->currentRow() : List->currentRow();
}

void CStep1Views::SelectTableRows(const QList<int>& rows, int current)
{
    QItemSelection selection;
    QAbstractItemModel* model = Table->model();
    const int count = Table->rowCount();
    const int lastColumn = Table->columnCount() - 1;
    auto add = [&](int row) {
        if (row >= 0 && row < count)
            selection.select(model->index(row, 0), model->index(row, lastColumn));
    };
    for (int row : rows)
        add(row);
    add(current);
    Table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0 && current < count)
        Table->selectionModel()->setCurrentIndex(model->index(current, 0), QItemSelectionModel::NoUpdate);
}

QList<int> CStep1Views::TableSelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : Table->selectionModel()->selectedRows(0))
        rows.append(index.row());
    return rows;
}

void CStep1Views::Clear()
{
    List->RemoveAll();
    List->clear();
    Table->clearContents();
    Table->setRowCount(0);
}

void CStep1Views::Refill(bool keepSelection)
{
    Rebuilding = true;
    const int listCurrent = List->currentRow();
    QList<int> listSelected;
    if (keepSelection) {
        for (const QModelIndex& index : List->selectionModel()->selectedIndexes())
            listSelected.append(index.row());
    }
    const QList<int> tableSelected = TableSelectedRows();
    const int tableCurrent = Table->currentRow();

    List->setUpdatesEnabled(false);
    Table->setUpdatesEnabled(false);
    // The table's cells hold nothing of a photo (they read the shared items), so they stay;
    // only the number of rows follows the list.
    const int count = int(Images->Images.size());
    Table->setRowCount(count);

    const int viewType = ReadSettingInt(ViewTypeKey, 2);
    static const int hints[] = {0, 70, 100, 165};
    const int hint = viewType >= 1 && viewType <= 3 ? hints[viewType] : 0;
    QStringList texts;
    texts.reserve(count);
    for (int row = 0; row < count; ++row) {
        SImageRecord& record = Images->Images[row];
        texts.append(viewType == 0 ? QDir::toNativeSeparators(record.Path) : record.BaseName);
        record.ListIndex = row;
    }
    // Each row comes with its icon and tooltip.
    List->RebuildRows(texts, hint);
    // Makes the table's cells, which read their texts from the shared items.
    Table->AssignThumbnails();
    Table->UpdateToolTips();

    if (keepSelection) {
        if (listCurrent >= 0 && listCurrent < count)
            List->setCurrentRow(listCurrent, QItemSelectionModel::NoUpdate);
        for (int row : std::as_const(listSelected)) {
            if (QListWidgetItem* item = List->item(row))
                item->setSelected(true);
        }
        SelectTableRows(tableSelected, tableCurrent);
    }
    List->setUpdatesEnabled(true);
    Table->setUpdatesEnabled(true);
    Rebuilding = false;
}

CStep1Views::SSwitch CStep1Views::BeginSwitch(int viewType)
{
    SSwitch done;
    done.Previous = ReadSettingInt(ViewTypeKey, viewType);
    done.Next = viewType;
    for (const QModelIndex& index : List->selectionModel()->selectedIndexes())
        done.ListSelected.append(index.row());
    done.ListCurrent = List->currentRow();
    done.TableSelected = TableSelectedRows();
    done.TableCurrent = Table->currentRow();

    if (viewType != 0) {
        List->SetViewType(viewType);
        List->show();
        Table->hide();
    } else {
        Table->PrepareView();
        Table->show();
        List->hide();
    }
    WriteSettingInt(ViewTypeKey, viewType);
    return done;
}

void CStep1Views::EndSwitch(const SSwitch& done)
{
    if (done.Previous != 0 && done.Next == 0) {
        SelectTableRows(done.ListSelected, done.ListCurrent);
    } else if (done.Previous == 0 && done.Next != 0) {
        Rebuilding = true;
        List->clearSelection();
        if (done.TableCurrent >= 0 && done.TableCurrent < List->count())
            List->setCurrentRow(done.TableCurrent, QItemSelectionModel::NoUpdate);
        for (int row : done.TableSelected) {
            if (QListWidgetItem* item = List->item(row))
                item->setSelected(true);
        }
        Rebuilding = false;
    }
}

void CStep1Views::SelectMoved(const RowSelection::SRowRange& moved)
{
    const int first = qMax(0, moved.first);
    Rebuilding = true;
    List->clearSelection();
    List->setCurrentRow(first, QItemSelectionModel::NoUpdate);
    QList<int> rows;
    for (int row = moved.first; row < moved.first + moved.count; ++row) {
        List->item(row)->setSelected(true);
        rows.append(row);
    }
    SelectTableRows(rows, first);
    Rebuilding = false;
}

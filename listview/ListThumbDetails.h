#pragma once
#include "listview/ListThumbItem.h"

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

class CImageCache;
class CListThumb;
class CListThumbThread;
class QMutex;

// The Step 1 photo list as a table of 14 columns (name, type, date taken, dimensions, size,
// location, camera, f-stop, exposure, ISO, DPI, colour, coordinates, altitude). It has no model
// of its own: it shows the items of the Step 1 CListThumb through that list's item, order and
// icon lists, under its mutex, and uses its thumbnail thread. It adds sorting by a header
// click (SignalSort carries the new order), a column menu on the header, Home and End, its
// own empty-table hints and drops like the icon list's. The column layout (order, widths,
// hidden columns) is kept in "Settings/ListThumbDetails.HorizontalHeader.State".
//
// Set-up by the owner: ShareModelOf(list) right after the list's InitThread (or copy the five
// public pointers), then ConnectThread; the owner sets the row count and AssignThumbnails makes
// the cells. The cells hold no texts: they read the shared items when shown, so the details
// arriving later only need a repaint. A sort by a column of read details never sorts on missing
// texts: while the list still reads some in the background, the header shows the new
// indicator and the rows are sorted when the last of them arrives (RefreshItemRows), unless
// the indicator was changed meanwhile.
class CListThumbDetails : public QTableWidget
{
    Q_OBJECT

public:
    explicit CListThumbDetails(QWidget* parent = nullptr);
    ~CListThumbDetails() override;

    // Copies ptrListThumb, ptrListOrder, ptrListIcons, ptrMutex and ptrThread of the list.
    void ShareModelOf(const CListThumb* list);
    // Nothing: the rows come from the owner's rebuild over the shared items.
    void AddItem(const QString& baseName, const QString& extension, const QString& folder,
                 const QString& toolTip);
    void AddImageOverlay(const QString& resourceName, bool themed, int offsetX, int offsetY,
                         bool drawAlways, int anchor);
    void AddTextOverlay(const QString& text, int offsetY, bool drawAlways, const QFont& font,
                        const QColor& color);
    // Thumbnails from the shared thread, and the regular look at the visible rows.
    void ConnectThread();
    void AssignThumbnails();
    void UpdateToolTips();
    // 25-pixel icons and fresh tooltips, for switching to the table.
    void PrepareView();
    void ResetVisibleRange();
    // Turns the row's waiting thumbnail into its icon and repaints.
    void RefreshRow(int row);
    // Repaints the rows showing these items (indexes into ptrListThumb) after their details
    // arrived, and runs a sort that waited for them.
    void RefreshItemRows(const ListInt& items);
    // Roles a cell reads from the shared item of its row (texts, tooltip, alignment, the name's
    // icon), and their values; the mutex is taken here, so the GUI thread never reads a cell
    // while holding it.
    static bool IsSharedRole(int role, int column);
    QVariant SharedCellData(int row, int column, int role) const;
    // Moves one shared order entry and records the move in the table's last drop.
    void MoveItem(int from, int to);
    // first: the row at the top (-1 for an empty table); last: the last row that reaches into
    // the viewport.
    void GetVisibleRange(int& first, int& last);

    const ListDragDrop& LastDragDrop() const { return listDragDrop; }

    // Shared with the Step 1 icon list (not owned).
    QList<SListThumbItem>* ptrListThumb = nullptr;
    QList<int32_t>* ptrListOrder = nullptr;
    QList<QIcon>* ptrListIcons = nullptr;
    QMutex* ptrMutex = nullptr;
    CListThumbThread* ptrThread = nullptr;

signals:
    void Clicked();
    void LoadThumbnails();
    void SignalDragDropFiles(QStringList listFiles);
    void SignalDragDropPanel1(ListDragDrop listDragDrop);
    // New row i shows the photo that was in row rows[i].
    void SignalSort(ListInt rows);

public slots:
    void ThreadLoadIcons();
    void OnThreadLoadComplete(int first, int last);
    void SortByColumn(int column);
    void HorizontalHeaderRightClick(const QPoint& pos);
    void HorizontalHeaderClicked(int index);
    void RepaintView();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool AnyDetailsPending() const;
    // Orders the shared rows by the column's keys and emits SignalSort.
    void Sort(int column, bool descending);
    void SortWhenDetailsComplete();
    void RefreshRowLocked(int row);
    // Every row gets its 14 cells, unless the table is hidden; cells already there stay.
    void MakeMissingCells();
    void RestoreHeader();
    QString ColumnTitle(int column) const;

    CImageCache* imageCache;
    QTimer timerLoadIcons;
    int lastFirstVisible = -1;
    QList<SListOverlay> listOverlays;
    ListDragDrop listDragDrop;
    // A header click waiting for the details still being read (-1: none).
    int waitingSortColumn = -1;
    Qt::SortOrder waitingSortOrder = Qt::AscendingOrder;
};

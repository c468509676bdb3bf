// The icon list in each of its five uses and the photo detail table, with sample photos.
#include "tools/screenshots/Shot.h"

#include "gui/ImageCache.h"
#include "listview/DetailColumns.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMutexLocker>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The interface images as the main window sets them up at start-up.
void PrepareImageCache()
{
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetTheme(CUserProfile::GetInstance()->ThemeId);
    cache->SetHighDpi(qGuiApp->devicePixelRatio() >= 2);
}

// The project's sample photos (tests/data), found from the build folder upwards.
QStringList SamplePhotos()
{
    QDir dir(Platform::ProgramFolder());
    for (int up = 0; up < 4 && !dir.exists(QStringLiteral("tests/data/camera")); ++up)
        dir.cdUp();
    QStringList photos;
    const QDir camera(dir.filePath(QStringLiteral("tests/data/camera")));
    for (const QString& name : camera.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        photos.append(camera.filePath(name));
    const QDir orientation(dir.filePath(QStringLiteral("tests/data/orientation")));
    for (const char* name : {"orient1-landscape.jpg", "orient1-portrait.jpg"}) {
        if (orientation.exists(QLatin1String(name)))
            photos.append(orientation.filePath(QLatin1String(name)));
    }
    const QDir other(dir.filePath(QStringLiteral("tests/data/other")));
    if (other.exists(QStringLiteral("alpha-dice.png")))
        photos.append(other.filePath(QStringLiteral("alpha-dice.png")));
    return photos;
}

int FormatIcon(const QString& path)
{
    return CFormatsEnum::GetInstance()->GetFormat(QFileInfo(path).suffix()).Icon;
}

// A photo list set up as the Step 1 page (type 0) or the Step 2 photo strip (type 4) do.
CListThumb* PhotoList(QWidget* parent, int type, int viewType)
{
    PrepareImageCache();
    auto* list = new CListThumb(parent);
    list->Initialize(type, CUserProfile::GetInstance()->ThemeId != 0, false);
    list->ptrMutex = &CUserProfile::GetInstance()->ThumbnailMutex;
    list->SetIconSheet(QStringLiteral("Icons-Formats-64.png"), false, 1);
    if (type == LISTTHUMB_TYPE_IMAGES) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->AddTextOverlay(QCoreApplication::translate("CMainPanel1", "Drag & Drop Your Photos Here"), -58, false,
                             QFont(QStringLiteral("Arial"), 16), QColor(140, 140, 140));
        list->AddTextOverlay(QCoreApplication::translate("CMainPanel1", "Or Click To Add Photos"), -29, false,
                             QFont(QStringLiteral("Arial"), 12), QColor(140, 140, 140));
        list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
        list->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 15, false, SListOverlay::Centre);
    } else {
        list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
    }
    list->InitThread();
    list->SetViewType(viewType);
    return list;
}

// The Step 1 page's rebuild: one row per photo, with its size hint for the view type.
void FillPhotos(CListThumb* list, int viewType, CListThumbDetails* table = nullptr)
{
    const QStringList photos = SamplePhotos();
    for (const QString& path : photos)
        list->AddItem(path, QString(), path, false, FormatIcon(path), true);
    list->clear();
    const int hint = viewType == 1 ? 70 : viewType == 2 ? 100 : 165;
    for (int row = 0; row < photos.size(); ++row) {
        const QFileInfo file(photos.at(row));
        auto* item = new QListWidgetItem(viewType == 0 ? QDir::toNativeSeparators(file.filePath())
                                                       : file.completeBaseName());
        if (viewType != 0) {
            item->setSizeHint(QSize(hint, hint));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        list->insertItem(row, item);
    }
    list->AssignThumbnails();
    list->UpdateToolTips();
    if (table) {
        table->clearContents();
        table->setRowCount(int(photos.size()));
        for (int c = 0; c < DetailColumns::Count; ++c)
            table->setHorizontalHeaderItem(
                c, new QTableWidgetItem(QCoreApplication::translate("CMainPanel1", DetailColumns::HeaderText(c))));
        // The table makes its cells, which read the shared items.
        table->AssignThumbnails();
        table->UpdateToolTips();
    }
}

QWidget* PhotoListShot(int viewType, bool filled, QSize size = QSize(640, 420))
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    CListThumb* list = PhotoList(window, LISTTHUMB_TYPE_IMAGES, viewType);
    layout->addWidget(list);
    if (filled)
        FillPhotos(list, viewType);
    window->resize(size);
    return window;
}

QWidget* DetailShot(bool extraColumns)
{
    // A first start: no column layout remembered from an earlier picture.
    WriteSettingBytes(QStringLiteral("Settings/ListThumbDetails.HorizontalHeader.State"), QByteArray());
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    CListThumb* list = PhotoList(window, LISTTHUMB_TYPE_IMAGES, 2);
    list->hide();
    auto* table = new CListThumbDetails(window);
    table->ShareModelOf(list);
    table->AddTextOverlay(QCoreApplication::translate("CMainPanel1", "Drag & Drop Your Photos Here"), -58, false,
                          QFont(QStringLiteral("Arial"), 16), QColor(140, 140, 140));
    table->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
    table->ConnectThread();
    table->PrepareView();
    layout->addWidget(table);
    FillPhotos(list, 2, table);
    if (extraColumns) {
        for (int c = 7; c < DetailColumns::Count; ++c)
            table->setColumnHidden(c, false);
        window->resize(1480, 360);
    } else {
        window->resize(900, 360);
    }
    return window;
}

// Where the filter catalogue's icon sits in the icon list cut from the filter strip: the
// row of the list (id / 1000) and the filter's column.
int FilterIcon(const SFilterInfo& filter)
{
    const QImage strip = CImageCache::GetInstance()->GetImage(QStringLiteral("Icons-Filters-32.png"), false, false);
    const int columns = strip.isNull() ? 18 : strip.width() / (strip.height() / 6);
    return filter.Id / 1000 * columns + filter.Icon;
}

QWidget* FilterCatalogueShot()
{
    PrepareImageCache();
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* list = new CListThumb(window);
    list->Initialize(LISTTHUMB_TYPE_FILTERSELECTION, CUserProfile::GetInstance()->ThemeId != 0, true);
    list->SetIconSheet(QStringLiteral("Icons-Filters-64.png"), false, 1);
    list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    list->setIconSize(QSize(64, 64));
    for (const SFilterInfo& filter : CFiltersEnum::GetInstance()->Rows) {
        list->AddItem(filter.Name, filter.Description, QString(), true, FilterIcon(filter), true);
        QListWidgetItem* item = list->item(list->count() - 1);
        item->setSizeHint(QSize(105, 100));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    list->setCurrentRow(0);
    layout->addWidget(list);
    window->resize(600, 420);
    return window;
}

QWidget* FilterListShot()
{
    PrepareImageCache();
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* list = new CListThumb(window);
    list->Initialize(LISTTHUMB_TYPE_FILTERS, CUserProfile::GetInstance()->ThemeId != 0, true);
    list->SetIconSheet(QStringLiteral("Icons-Filters-32.png"), false, 0);
    list->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 0, false, SListOverlay::Centre);
    list->SetViewType(0);
    CFiltersEnum* filters = CFiltersEnum::GetInstance();
    const struct { int id; bool active; } chosen[] = {{5000, true}, {5040, true}, {1000, true}, {2020, false}, {2001, true}};
    for (const auto& entry : chosen) {
        const SFilterInfo filter = filters->GetFilterById(uint16_t(entry.id));
        list->AddItem(filter.Name, filter.Description, QString(), true, FilterIcon(filter), entry.active);
    }
    list->setCurrentRow(1);
    layout->addWidget(list);
    window->resize(300, 260);
    return window;
}

QWidget* PhotoStripShot()
{
    auto* window = new QWidget;
    auto* layout = new QHBoxLayout(window);
    CListThumb* strip = PhotoList(window, LISTTHUMB_TYPE_IMAGETHUMBS, 2);
    layout->addWidget(strip);
    FillPhotos(strip, 2);
    strip->setCurrentRow(2);
    window->resize(760, 140);
    return window;
}

const int ThumbnailSettle = 2600;   // the first look at the visible rows, then the thread

static ShotRegistrar empty({"listview-photos-empty", [] { return PhotoListShot(2, false); }});
static ShotRegistrar rows({"listview-photos-rows", [] { return PhotoListShot(0, true); }, ThumbnailSettle});
static ShotRegistrar small({"listview-photos-small", [] { return PhotoListShot(1, true); }, ThumbnailSettle});
static ShotRegistrar medium({"listview-photos-medium", [] { return PhotoListShot(2, true); }, ThumbnailSettle});
static ShotRegistrar large({"listview-photos-large", [] { return PhotoListShot(3, true, QSize(760, 560)); },
                           ThumbnailSettle});
static ShotRegistrar details({"listview-details", [] { return DetailShot(false); }, ThumbnailSettle});
static ShotRegistrar detailsAll({"listview-details-all-columns", [] { return DetailShot(true); }, ThumbnailSettle});
static ShotRegistrar catalogue({"listview-filter-catalogue", [] { return FilterCatalogueShot(); }});
static ShotRegistrar filterList({"listview-filter-list", [] { return FilterListShot(); }});
static ShotRegistrar strip({"listview-photo-strip", [] { return PhotoStripShot(); }, ThumbnailSettle});

}

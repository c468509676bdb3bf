#include "step2/DialogFilterSelection.h"

#include "ui_DialogFilterSelection.h"

#include "gui/ImageCache.h"
#include "listview/ListThumb.h"
#include "model/FiltersEnum.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace {

// The filter icon sheets hold six rows of square tiles.
const int SheetRows = 6;

}

CDialogFilterSelection::CDialogFilterSelection(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogFilterSelection)
    , filtersEnum(CFiltersEnum::GetInstance())
    , userProfile(CUserProfile::GetInstance())
    , imageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QToolButton* buttons[] = {ui->buttonAllFilters, ui->buttonMarks, ui->buttonDecorations,
                              ui->buttonTransform};
    for (QToolButton* button : buttons)
        button->setCheckable(true);
    setFixedSize(585, 475);

    CListThumb* list = ui->listFilters;
    list->Initialize(LISTTHUMB_TYPE_FILTERSELECTION, userProfile->ThemeId != 0, false);
    list->setIconSize(QSize(64, 64));
    list->SetIconSheet(QStringLiteral("Icons-Filters-64.png"), false, 1);
    list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true,
                          SListOverlay::BottomRight);

    SetCategoryIcons();
    SelectCategory(0);
    list->setFocus();
}

CDialogFilterSelection::~CDialogFilterSelection()
{
    delete ui;
}

void CDialogFilterSelection::SetCategoryIcons()
{
    // The tiles follow the sheet as loaded, so a double-size sheet gives sharp icons.
    const QImage sheet = imageCache->GetImage(QStringLiteral("Icons-Filters-48.png"), false, true);
    const int tile = sheet.height() / SheetRows;
    iconGrid = tile > 0 ? QSize(sheet.width() / tile, SheetRows) : QSize();
    const struct {
        QToolButton* button;
        int column;
        int row;
    } tiles[] = {
        {ui->buttonAllFilters, 0, 0}, {ui->buttonMarks, 0, 1},
        {ui->buttonDecorations, 2, 5}, {ui->buttonTransform, 5, 2},
    };
    for (const auto& t : tiles) {
        t.button->setIcon(QIcon(StripTile(sheet, SheetRows, t.column, t.row)));
        t.button->setIconSize(QSize(48, 48));
    }
}

void CDialogFilterSelection::ShowCategory(int category)
{
    CListThumb* list = ui->listFilters;
    list->RemoveAll();
    list->clear();
    shownIds.clear();
    for (const SFilterInfo& row : filtersEnum->Rows) {
        const int rowCategory = row.Id / 1000;
        if (category != 0 && rowCategory != category)
            continue;
        list->AddItem(row.Name, row.Description, QString(), true,
                      rowCategory * iconGrid.width() + row.Icon, true);
        QListWidgetItem* item = list->item(list->count() - 1);
        item->setSizeHint(QSize(105, 100));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        shownIds.append(row.Id);
    }
}

void CDialogFilterSelection::SelectCategory(int category)
{
    ui->buttonAllFilters->setChecked(category == 0);
    ui->buttonMarks->setChecked(category == 1);
    ui->buttonDecorations->setChecked(category == 2);
    ui->buttonTransform->setChecked(category == 5);
    ShowCategory(category);
}

void CDialogFilterSelection::on_buttonAllFilters_clicked()
{
    SelectCategory(0);
}

void CDialogFilterSelection::on_buttonMarks_clicked()
{
    SelectCategory(1);
}

void CDialogFilterSelection::on_buttonDecorations_clicked()
{
    SelectCategory(2);
}

void CDialogFilterSelection::on_buttonTransform_clicked()
{
    SelectCategory(5);
}

void CDialogFilterSelection::on_listFilters_activated()
{
    on_Ok_clicked();
}

void CDialogFilterSelection::on_Ok_clicked()
{
    const QList<QListWidgetItem*> selected = ui->listFilters->selectedItems();
    const int row = selected.isEmpty() ? -1 : ui->listFilters->row(selected.first());
    if (row < 0 || row >= shownIds.size() || selected.first()->text().isEmpty()) {
        QMessageBox::warning(this, QString(), tr("No filter selected"), QMessageBox::Ok);
        return;
    }
    ChosenName = selected.first()->text();
    ChosenId = shownIds.at(row);
    accept();
}

void CDialogFilterSelection::on_Cancel_clicked()
{
    reject();
}

void CDialogFilterSelection::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(QStringLiteral("user-interface_select-filter.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "step3/DialogProfileSelection.h"

#include "ui_DialogProfileSelection.h"

#include "gui/ImageCache.h"
#include "listview/ListOverlays.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step3/DialogProfileSave.h"
#include "step3/ProfileFileEdit.h"

#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace {

const int FilterStripRows = 6;

// The tooltip of a profile: the texts come from files, so they are escaped before they
// become rich text.
QString ProfileToolTip(const SProfileRecord& record)
{
    const QString name = record.Name.toHtmlEscaped();
    if (record.Description.isEmpty())
        return QStringLiteral("<b>") + name + QStringLiteral("</b>");
    return QStringLiteral("<a><b>") + name + QStringLiteral("</b> - ") + record.Description.toHtmlEscaped()
           + QStringLiteral("</a>");
}

}

CDialogProfileSelection::CDialogProfileSelection(QWidget* parent)
    : CDialogProfileSelection(parent, CProfileCatalogue::DefaultFolders())
{
}

CDialogProfileSelection::CDialogProfileSelection(QWidget* parent, const QStringList& folders)
    : QDialog(parent),
      ui(new Ui::CDialogProfileSelection),
      userProfile(CUserProfile::GetInstance()),
      imageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    InitDialog(folders);
}

CDialogProfileSelection::~CDialogProfileSelection() = default;

void CDialogProfileSelection::InitDialog(const QStringList& folders)
{
    catalogue.ScanProfiles(folders);
    setFixedSize(585, 475);

    // The list's icons: the format icons, then the filter icons.
    QList<QIcon>* formatIcons = imageCache->GetIcons(QStringLiteral("Icons-Formats-64.png"), false, 64);
    QList<QIcon>* filterIcons = imageCache->GetIcons(QStringLiteral("Icons-Filters-64.png"), false, 64);
    auto* icons = new QList<QIcon>(*formatIcons + *filterIcons);
    const QImage filterStrip = imageCache->GetImage(QStringLiteral("Icons-Filters-64.png"), false, false);
    iconGrid.formatCount = int(formatIcons->size());
    iconGrid.filterColumns = filterStrip.height() >= FilterStripRows
                                 ? filterStrip.width() / (filterStrip.height() / FilterStripRows)
                                 : 0;
    iconGrid.iconCount = int(icons->size());
    delete formatIcons;
    delete filterIcons;

    CListThumb* list = ui->listProfiles;
    list->Initialize(LISTTHUMB_TYPE_PROFILES, userProfile->ThemeId != 0, false);
    list->setIconSize(QSize(64, 64));
    delete list->ptrListIcons;
    list->ptrListIcons = icons;
    list->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);

    SetCategoryIcons();
    ShowCategory(0);
    list->setFocus();
}

void CDialogProfileSelection::SetCategoryIcons()
{
    const QImage strip = imageCache->GetImage(QStringLiteral("Icons-Filters-64.png"), false, true);
    QToolButton* buttons[] = {ui->buttonAllProfiles, ui->buttonMyProfiles, ui->buttonEdit, ui->buttonOutput};
    const QList<SProfileCategory>& categories = catalogue.Categories();
    for (int i = 0; i < 4; ++i) {
        const QSize cell = categories.at(i).cell;
        buttons[i]->setIcon(QIcon(StripTile(strip, FilterStripRows, cell.width(), cell.height())));
        buttons[i]->setIconSize(QSize(48, 48));
        buttons[i]->setText(categories.at(i).title);
    }
}

int CDialogProfileSelection::CurrentCategory() const
{
    const QToolButton* buttons[] = {ui->buttonAllProfiles, ui->buttonMyProfiles, ui->buttonEdit, ui->buttonOutput};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]->isChecked())
            return i;
    }
    return -1;
}

void CDialogProfileSelection::ShowCategory(int category)
{
    QToolButton* buttons[] = {ui->buttonAllProfiles, ui->buttonMyProfiles, ui->buttonEdit, ui->buttonOutput};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setChecked(i == category);
    FillList(category);
}

void CDialogProfileSelection::FillList(int category)
{
    CListThumb* list = ui->listProfiles;
    list->clear();
    list->RemoveAll();
    const QList<SProfileCategory>& categories = catalogue.Categories();
    // 105 x 100, or taller where the desktop's font needs it for three lines of a name
    // ("Convert to JPEG with High Quality").
    const QSize itemSize(105, qMax(100, list->iconSize().height() + 8 + 3 * list->fontMetrics().lineSpacing()));
    int previous = -1;
    for (int c = 1; c < categories.size(); ++c) {
        if (category != 0 && category != c)
            continue;
        for (const SProfileRecord& record : categories.at(c).profiles) {
            const int icon = ProfileIconIndex(record, categories.at(c).cell, iconGrid, previous);
            previous = icon;
            list->AddItem(record.Name, ProfileToolTip(record), QString(), true, icon, true);
            QListWidgetItem* row = list->item(list->count() - 1);
            row->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            row->setSizeHint(itemSize);
        }
    }
}

SProfileRecord CDialogProfileSelection::CurrentProfile() const
{
    return catalogue.GetProfileAt(CurrentCategory(), ui->listProfiles->currentRow());
}

void CDialogProfileSelection::on_buttonAllProfiles_clicked()
{
    ShowCategory(0);
}

void CDialogProfileSelection::on_buttonMyProfiles_clicked()
{
    ShowCategory(1);
}

void CDialogProfileSelection::on_buttonEdit_clicked()
{
    ShowCategory(2);
}

void CDialogProfileSelection::on_buttonOutput_clicked()
{
    ShowCategory(3);
}

void CDialogProfileSelection::on_buttonOk_clicked()
{
    if (ui->listProfiles->selectedItems().isEmpty()) {
        QMessageBox::warning(this, QString(), tr("No profile selected"));
        return;
    }
    const int row = ui->listProfiles->currentRow();
    SProfileRecord record;
    if (row >= 0 && row < ui->listProfiles->count())
        record = catalogue.GetProfileAt(CurrentCategory(), row);
    // A profile without a name (an unknown NameId) cannot be chosen.
    if (record.Name.isEmpty())
        return;
    chosen = record;
    userProfile->ReadOnlyProfile = !catalogue.IsUserCategory(chosen);
    accept();
}

void CDialogProfileSelection::on_buttonCancel_clicked()
{
    reject();
}

void CDialogProfileSelection::on_listProfiles_activated(const QModelIndex&)
{
    on_buttonOk_clicked();
}

void CDialogProfileSelection::on_listProfiles_customContextMenuRequested(const QPoint&)
{
    if (ui->listProfiles->selectedItems().isEmpty())
        return;
    const bool editable = catalogue.IsUserCategory(CurrentProfile());
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuProfiles"));
    QAction* edit = menu.addAction(tr("&Edit"), this, &CDialogProfileSelection::OnProfilesEdit);
    edit->setObjectName(QStringLiteral("actionProfilesEdit"));
    edit->setEnabled(editable);
    QAction* remove = menu.addAction(tr("&Remove"), this, &CDialogProfileSelection::OnProfilesRemove);
    remove->setObjectName(QStringLiteral("actionProfilesRemove"));
    remove->setEnabled(editable);
    menu.exec(QCursor::pos());
}

void CDialogProfileSelection::OnProfilesEdit()
{
    const int category = CurrentCategory();
    const int row = ui->listProfiles->currentRow();
    SProfileRecord record = catalogue.GetProfileAt(category, row);
    if (!catalogue.IsUserCategory(record))
        return;
    CDialogProfileSave dialog(this);
    dialog.name = record.Name;
    dialog.description = record.Description;
    if (dialog.exec() != QDialog::Accepted)
        return;
    record.Name = dialog.name;
    record.Description = dialog.description;
    catalogue.UpdateProfile(category, row, record);
    FillList(category);
    ui->listProfiles->setCurrentRow(row);
    if (!ProfileFileEdit::RewriteProfile(record.FilePath, record.Name, record.Description)) {
        QMessageBox::warning(this, QString(),
                             tr("The profile file could not be changed:\n%1").arg(record.FilePath));
    }
}

void CDialogProfileSelection::OnProfilesRemove()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QString(), tr("Are you sure you want to delete this profile?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    const SProfileRecord record = CurrentProfile();
    if (!catalogue.IsUserCategory(record))
        return;
    QFile::remove(record.FilePath);
    catalogue.RemoveProfilesOf(record.FilePath);
    FillList(CurrentCategory());
}

void CDialogProfileSelection::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(QStringLiteral("user-interface_profiles.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

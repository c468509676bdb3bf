// The Step 1 page's menus: the Add, Remove and View buttons and the views' context menu.
#include "step1/MainPanel1.h"

#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/SettingsStore.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

QAction* AddAction(QMenu& menu, const QString& text, const char* name)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

}

void CMainPanel1::on_buttonAdd_clicked()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuAdd"));
    connect(AddAction(menu, tr("&Folder"), "actionAddFolder"), &QAction::triggered, this,
            qOverload<>(&CMainPanel1::AddFolder));
    connect(AddAction(menu, tr("F&older with Subfolders"), "actionAddFolderWithSubfolders"), &QAction::triggered,
            this, &CMainPanel1::AddFolderWithSubfolders);
    connect(AddAction(menu, tr("&Search && Add"), "actionSearchAndAdd"), &QAction::triggered, this,
            &CMainPanel1::SearchAndAdd);
    menu.exec(buttonAdd->mapToGlobal(buttonAdd->rect().bottomLeft()));
}

void CMainPanel1::on_buttonRemove_clicked()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuRemove"));
    QAction* selected = AddAction(menu, tr("&Selected"), "actionRemoveSelected");
    selected->setEnabled(!SelectedRowsOfVisibleView().isEmpty());
    connect(selected, &QAction::triggered, this, &CMainPanel1::RemoveSelectedPhotos);
    QAction* all = AddAction(menu, tr("&All"), "actionRemoveAll");
    all->setEnabled(TableVisible() ? listImagesDetails->rowCount() > 0 : listImages->count() > 0);
    connect(all, &QAction::triggered, this, qOverload<>(&CMainPanel1::RemoveAllPhotos));
    menu.exec(buttonRemove->mapToGlobal(buttonRemove->rect().bottomLeft()));
}

void CMainPanel1::on_buttonView_clicked()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuView"));
    const int viewType = ReadSettingInt(QStringLiteral("GUI/Step1.ViewType"), 2);
    const struct
    {
        const char* text;
        const char* name;
        void (CMainPanel1::*slot)();
    } entries[] = {
        {QT_TR_NOOP("&Details"), "actionViewDetails", &CMainPanel1::ViewDetails},
        {QT_TR_NOOP("&Small Icons"), "actionViewSmallIcons", &CMainPanel1::ViewSmallIcons},
        {QT_TR_NOOP("&Medium Icons"), "actionViewMediumIcons", &CMainPanel1::ViewMediumIcons},
        {QT_TR_NOOP("&Large Icons"), "actionViewLargeIcons", &CMainPanel1::ViewLargeIcons},
    };
    for (int i = 0; i < 4; ++i) {
        QAction* action = AddAction(menu, tr(entries[i].text), entries[i].name);
        action->setCheckable(true);
        action->setChecked(i == viewType);
        connect(action, &QAction::triggered, this, entries[i].slot);
    }
    menu.exec(buttonView->mapToGlobal(buttonView->rect().bottomLeft()));
}

void CMainPanel1::OnViewContextMenu()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuPhotos"));
    connect(AddAction(menu, tr("Add &Photo(s)"), "actionAddPhotos"), &QAction::triggered, this,
            &CMainPanel1::AddPhotos);
    connect(AddAction(menu, tr("Add &Folder"), "actionContextAddFolder"), &QAction::triggered, this,
            qOverload<>(&CMainPanel1::AddFolder));
    connect(AddAction(menu, tr("&Search && Add"), "actionContextSearchAndAdd"), &QAction::triggered, this,
            &CMainPanel1::SearchAndAdd);
    menu.addSeparator();
    QAction* selected = AddAction(menu, tr("Remove S&elected"), "actionContextRemoveSelected");
    selected->setEnabled(!SelectedRowsOfVisibleView().isEmpty());
    connect(selected, &QAction::triggered, this, &CMainPanel1::RemoveSelectedPhotos);
    QAction* all = AddAction(menu, tr("Remove &All"), "actionContextRemoveAll");
    all->setEnabled(!Images->Images.isEmpty());
    connect(all, &QAction::triggered, this, qOverload<>(&CMainPanel1::RemoveAllPhotos));
    menu.addSeparator();
    QAction* paste = AddAction(menu, tr("Pas&te"), "actionPaste");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    paste->setEnabled(data && !data->urls().isEmpty());
    connect(paste, &QAction::triggered, this, &CMainPanel1::PasteClipboardFiles);
    menu.exec(QCursor::pos());
}

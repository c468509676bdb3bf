#include "step1/Step1Menus.h"

#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "step1/MainPanel1.h"
#include "step1/Step1Views.h"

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

void ExecBelow(QMenu& menu, QPushButton* button)
{
    menu.exec(button->mapToGlobal(button->rect().bottomLeft()));
}

}

void CStep1Menus::ExecAddMenu(CMainPanel1* page, QPushButton* button)
{
    QMenu menu(page);
    menu.setObjectName(QStringLiteral("menuAdd"));
    QObject::connect(AddAction(menu, tr("&Folder"), "actionAddFolder"), &QAction::triggered, page,
                     qOverload<>(&CMainPanel1::AddFolder));
    QObject::connect(AddAction(menu, tr("F&older with Subfolders"), "actionAddFolderWithSubfolders"),
                     &QAction::triggered, page, &CMainPanel1::AddFolderWithSubfolders);
    QObject::connect(AddAction(menu, tr("&Search && Add"), "actionSearchAndAdd"), &QAction::triggered, page,
                     &CMainPanel1::SearchAndAdd);
    ExecBelow(menu, button);
}

void CStep1Menus::ExecRemoveMenu(CMainPanel1* page, QPushButton* button, const CStep1Views& views)
{
    QMenu menu(page);
    menu.setObjectName(QStringLiteral("menuRemove"));
    QAction* selected = AddAction(menu, tr("&Selected"), "actionRemoveSelected");
    selected->setEnabled(!views.SelectedRows().isEmpty());
    QObject::connect(selected, &QAction::triggered, page, &CMainPanel1::RemoveSelectedPhotos);
    QAction* all = AddAction(menu, tr("&All"), "actionRemoveAll");
    all->setEnabled(views.HasRows());
    QObject::connect(all, &QAction::triggered, page, qOverload<>(&CMainPanel1::RemoveAllPhotos));
    ExecBelow(menu, button);
}

void CStep1Menus::ExecViewMenu(CMainPanel1* page, QPushButton* button)
{
    QMenu menu(page);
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
        QObject::connect(action, &QAction::triggered, page, entries[i].slot);
    }
    ExecBelow(menu, button);
}

void CStep1Menus::ExecPhotosMenu(CMainPanel1* page, const CStep1Views& views)
{
    QMenu menu(page);
    menu.setObjectName(QStringLiteral("menuPhotos"));
    QObject::connect(AddAction(menu, tr("Add &Photo(s)"), "actionAddPhotos"), &QAction::triggered, page,
                     &CMainPanel1::AddPhotos);
    QObject::connect(AddAction(menu, tr("Add &Folder"), "actionContextAddFolder"), &QAction::triggered, page,
                     qOverload<>(&CMainPanel1::AddFolder));
    QObject::connect(AddAction(menu, tr("&Search && Add"), "actionContextSearchAndAdd"), &QAction::triggered, page,
                     &CMainPanel1::SearchAndAdd);
    menu.addSeparator();
    QAction* selected = AddAction(menu, tr("Remove S&elected"), "actionContextRemoveSelected");
    selected->setEnabled(!views.SelectedRows().isEmpty());
    QObject::connect(selected, &QAction::triggered, page, &CMainPanel1::RemoveSelectedPhotos);
    QAction* all = AddAction(menu, tr("Remove &All"), "actionContextRemoveAll");
    all->setEnabled(!CListImages::GetInstance()->Images.isEmpty());
    QObject::connect(all, &QAction::triggered, page, qOverload<>(&CMainPanel1::RemoveAllPhotos));
    menu.addSeparator();
    QAction* paste = AddAction(menu, tr("Pas&te"), "actionPaste");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    paste->setEnabled(data && !data->urls().isEmpty());
    QObject::connect(paste, &QAction::triggered, page, &CMainPanel1::PasteClipboardFiles);
    menu.exec(QCursor::pos());
}

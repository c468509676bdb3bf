#pragma once
#include <QCoreApplication>

class CMainPanel1;
class CStep1Views;
class QPushButton;

// The Step 1 page's menus: the Add, Remove and View buttons' menus and the views' context
// menu. Each runs at once and calls the page's commands.
class CStep1Menus
{
    Q_DECLARE_TR_FUNCTIONS(CMainPanel1)

public:
    static void ExecAddMenu(CMainPanel1* page, QPushButton* button);
    static void ExecRemoveMenu(CMainPanel1* page, QPushButton* button, const CStep1Views& views);
    static void ExecViewMenu(CMainPanel1* page, QPushButton* button);
    static void ExecPhotosMenu(CMainPanel1* page, const CStep1Views& views);
};

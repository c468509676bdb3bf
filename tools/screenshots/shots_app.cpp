// The main window on each step page and with each menu open, and the save prompt on close.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "app/DialogSaveProject.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "step3/MainPanel3.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace {

// A few of the project's test photos, so the pages show a project being worked on.
void AddSamplePhotos()
{
    QStringList refused;
    for (const char* photo : {"camera/olympus-c3000.jpg", "camera/kodak-dc280-no-iso.jpg",
                              "orientation/orient1-landscape.jpg", "camera/sony-hx5v-gps.jpg"})
        CListImages::GetInstance()->AddImage(TestPhoto(QString::fromLatin1(photo)), refused);
}

// The window after its start-up, on one step. Destroying the window destroys the process-wide
// singletons with it; the tool's later pictures get them back.
MainWindow* MakeWindow(int step)
{
    auto* window = new MainWindow();
    QObject::connect(window, &QObject::destroyed, [] {
        StartUp::CreateSingletons();
        StartUp::InitModel();
    });
    window->InitWindowSettings();
    window->Init();
    AddSamplePhotos();
    // The refill the main window makes after a load.
    window->Panel1()->ClearLists();
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        window->Panel1()->AddImageToLists(record);
    window->Panel1()->RefreshPanel();
    // Turned to its step once shown, as a person does: the page then starts its previews.
    if (step == 0)
        window->ChangePanel(step);
    else
        QTimer::singleShot(0, window, [window, step] { window->ChangePanel(step); });
    return window;
}

// The window with one of its menus open: both grabbed and put together as one picture.
QWidget* WindowWithMenu(const char* menuName)
{
    MainWindow* window = MakeWindow(0);
    // The plain show: MakeWindow has run the start-up already.
    window->QMainWindow::show();
    Settle(200);
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
    const QRect entry = window->menuBar()->actionGeometry(menu->menuAction());
    const QPoint at = window->menuBar()->mapTo(window, entry.bottomLeft());
    menu->popup(window->mapToGlobal(at));
    Settle(200);

    const QPixmap base = window->grab();
    const QPixmap popup = menu->grab();
    QPixmap picture(base.size());
    picture.setDevicePixelRatio(base.devicePixelRatio());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, base);
    painter.drawPixmap(at, popup);
    painter.end();
    menu->hide();
    delete window;

    auto* label = new QLabel();
    label->setPixmap(picture);
    label->setFixedSize(base.size() / base.devicePixelRatio());
    return label;
}

ShotRegistrar step1({QStringLiteral("app-main-step1"), [] { return MakeWindow(0); }, 1500});
ShotRegistrar step2({QStringLiteral("app-main-step2"), [] { return MakeWindow(1); }, 1500});
ShotRegistrar step3({QStringLiteral("app-main-step3"), [] { return MakeWindow(2); }});
ShotRegistrar menuFile({QStringLiteral("app-main-menu-file"), [] { return WindowWithMenu("menuFile"); }});
ShotRegistrar menuEdit({QStringLiteral("app-main-menu-edit"), [] { return WindowWithMenu("menuEdit"); }});
ShotRegistrar menuView({QStringLiteral("app-main-menu-view"), [] { return WindowWithMenu("menuView"); }});
ShotRegistrar menuWizard({QStringLiteral("app-main-menu-wizard"), [] { return WindowWithMenu("menuWizard"); }});
ShotRegistrar menuHelp({QStringLiteral("app-main-menu-help"), [] { return WindowWithMenu("menuHelp"); }});
ShotRegistrar savePrompt({QStringLiteral("app-save-project"), [] { return new CDialogSaveProject(); }});

}

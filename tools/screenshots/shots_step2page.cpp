// The Step 2 page with a list of five filters on a real photo (filtered and original view),
// and the "Edit Names" dialog.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "gui/ImageCache.h"
#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/PanelNaming.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "step1/MainPanel1.h"
#include "step2/DialogRename.h"
#include "step2/MainPanel2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

namespace {

SFilterRecord Filter(int id, std::initializer_list<double> values, bool active = true)
{
    const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(id));
    SFilterRecord r;
    r.Id = id;
    r.Name = info.Name;
    r.Description = info.Description;
    int i = 0;
    for (double v : values)
        r.Values[i++] = v;
    r.ValueCount = uint8_t(SFilterRecord::MaxValues);
    r.Active = active;
    return r;
}

QList<SFilterRecord> FiveFilters()
{
    // The shared copyright line, on a web-sized result.
    SFilterRecord text = SampleTextWatermark();
    const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(text.Id));
    text.Name = info.Name;
    text.Description = info.Description;
    text.Values[9] = 14;
    text.Texts[0] = QStringLiteral("\u00A9 Anna Lind 2026");
    return {Filter(5000, {}),
            Filter(5020, {4, 4, 92, 92, 1}),
            Filter(5040, {1024, 768, 1, 0, 0}),
            text,
            Filter(2030, {24, 24, 24, 24, 0, double(qRgb(255, 255, 255)), 1}, false)};
}

// The window on Step 2 with the photos of a shoot and five filters; page 1 shows the original.
MainWindow* Step2Window(int page)
{
    auto* window = new MainWindow();
    QObject::connect(window, &QObject::destroyed, [] {
        StartUp::CreateSingletons();
        StartUp::InitModel();
    });
    window->InitWindowSettings();
    window->Init();
    window->resize(1000, 720);
    QStringList refused;
    for (const char* photo : {"camera/olympus-c3000.jpg", "camera/kodak-dc280-no-iso.jpg",
                              "orientation/orient1-landscape.jpg", "camera/sony-hx5v-gps.jpg",
                              "camera/nikon-d3100-orient8.jpg"})
        CListImages::GetInstance()->AddImage(TestPhoto(QString::fromLatin1(photo)), refused);
    CListFilters::GetInstance()->Filters = FiveFilters();
    CUserProfile::GetInstance()->Step2.PresetRename = 1;
    // The first-launch tips are shown on the picture of the original view only.
    CUserProfile::GetInstance()->LaunchCount = page == 1 ? 1 : 5;
    CStatesList::GetInstance()->PushState(0);
    window->Panel2()->RefreshPanel();
    window->Panel1()->RefreshPanel();
    window->ChangePanel(1);
    CMainPanel2* page2 = window->Panel2();
    QTimer::singleShot(600, page2, [page2, page] {
        if (page == 1)
            page2->findChild<QPushButton*>(QStringLiteral("buttonSwitchView"))->click();
    });
    return window;
}

ShotRegistrar filtered({QStringLiteral("step2-page-filtered"), [] { return Step2Window(0); }, 4000});
ShotRegistrar original({QStringLiteral("step2-page-original"), [] { return Step2Window(1); }, 4000});

ShotRegistrar rename({QStringLiteral("step2-rename"), [] {
    PrepareImageCache();
    CUserProfile::GetInstance()->Output.OutputFormat = SharedTexts::KeepOriginalFormatText();
    CUserProfile& p = *CUserProfile::GetInstance();
    ResetStep2Naming(p);
    p.Step2.FilenameFormat = QStringLiteral("[FolderName]_[Counter]_[DateTime]");
    p.Step2.CounterDigits = 3;
    p.Step2.DateFormat = 10;
    p.Step2.ShowTime = 2;
    auto* dialog = new CDialogRename();
    const QString photo = TestPhoto(QStringLiteral("camera/olympus-c3000.jpg"));
    dialog->SamplePath = photo;
    dialog->SampleFolder = QFileInfo(photo).absolutePath();
    dialog->SampleBaseName = QFileInfo(photo).completeBaseName();
    dialog->SampleExtension = QFileInfo(photo).suffix();
    dialog->SamplePosition = 4;
    dialog->UpdatePreview();
    return dialog;
}});

}

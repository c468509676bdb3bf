// The settings pages of the rotate, crop, resize, frame, border, shadow and raise filters, each
// next to the filtered preview of a real photo, showing a filter a person might set up.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "filters/FilterUI.h"
#include "filters/FilterWidgets.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString Photo = QStringLiteral("camera/olympus-c3000.jpg");

// The page of a filter beside its filtered preview; values empty: a new filter (defaults).
QWidget* PageOf(int typeId, std::initializer_list<double> values)
{
    PrepareImageCache();
    auto* window = new QWidget;
    window->resize(760, 520);
    auto* layout = new QHBoxLayout(window);
    const SFilterWidget page = CreateFilterWidget(typeId, window);
    if (!page)
        return nullptr;
    page.Widget->setFixedWidth(230);
    layout->addWidget(page.Widget);

    auto* view = new CControlImage(window);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWidgetResizable(true);
    view->setAlignment(Qt::AlignCenter);
    auto* contents = new QWidget;
    view->setWidget(contents);
    auto* label = new QLabel(contents);
    view->SetViewLabel(label);
    layout->addWidget(view, 1);
    window->setWindowTitle(page.Settings->FilterInfo.Name);

    const QString photo = TestPhoto(Photo);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    page.Settings->ControlImageFiltered = view;
    page.Settings->Image.Path = photo;
    page.Settings->ReadImageProperties();
    SFilterRecord record;
    record.Id = typeId;
    int i = 0;
    for (double v : values)
        record.Values[i++] = v;
    record.ValueCount = uint8_t(i);
    // Once the window has its size, as the dialog does.
    QMetaObject::invokeMethod(
        window, [settings = page.Settings, record] {
            if (record.ValueCount == 0)
                settings->Initialize();
            else
                settings->Load(record, true);
        },
        Qt::QueuedConnection);
    return window;
}

constexpr double Black = 4278190080.0;
constexpr double White = 4294967295.0;

ShotRegistrar rotate({QStringLiteral("filter-rotate"), [] { return PageOf(5070, {20, 0}); }, 3000});
ShotRegistrar crop({QStringLiteral("filter-crop"), [] { return PageOf(5020, {}); }, 3000});
ShotRegistrar resize({QStringLiteral("filter-resize"), [] { return PageOf(5040, {}); }, 3000});
ShotRegistrar shape({QStringLiteral("filter-frame-shape"), [] { return PageOf(2001, {1, White, 1, 0, 0}); }, 3000});
ShotRegistrar grunge({QStringLiteral("filter-frame-grunge"), [] { return PageOf(2002, {2, White, 0, 0}); }, 3000});
ShotRegistrar picture({QStringLiteral("filter-frame-picture"), [] { return PageOf(2003, {0, White, 0, 0}); }, 3000});
ShotRegistrar vintage({QStringLiteral("filter-frame-vintage"), [] { return PageOf(2004, {3, White, 0, 0}); }, 3000});
ShotRegistrar border({QStringLiteral("filter-simple-border"), [] { return PageOf(2030, {}); }, 3000});
ShotRegistrar shadow({QStringLiteral("filter-shadow"), [] { return PageOf(2020, {60, 30, Black, 1}); }, 3000});
ShotRegistrar raise({QStringLiteral("filter-raise"), [] { return PageOf(2010, {}); }, 3000});

}

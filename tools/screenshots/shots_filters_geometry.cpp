// The settings pages of the rotate, crop, resize, frame, border, shadow and raise filters, each
// inside the filter settings dialog on a real photo, showing a filter a person might set up.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "model/FiltersEnum.h"
#include "model/UserProfile.h"
#include "step2/FilterSettings.h"

#include <QFileInfo>
#include <QTimer>

namespace {

const QString Photo = QStringLiteral("camera/olympus-c3000.jpg");

// The filter settings dialog on a real photo, showing a new filter (values empty) or one
// with the given values.
QWidget* DialogOf(int typeId, std::initializer_list<double> values)
{
    PrepareImageCache();
    const QString photo = TestPhoto(Photo);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    auto* dialog = new CFilterSettings;
    dialog->Record.Id = typeId;
    dialog->Record.Name = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(typeId)).Name;
    dialog->Record.Active = true;
    int i = 0;
    for (double v : values)
        dialog->Record.Values[i++] = v;
    dialog->Record.ValueCount = uint8_t(i);
    dialog->Image.Path = photo;
    dialog->Image.Folder = QFileInfo(photo).absolutePath();
    // The dialog sets its page up in exec: run it as the program does and close it once the
    // previews are drawn; the picture is taken of the dialog as it was then.
    QTimer::singleShot(0, dialog, [dialog] {
        QTimer::singleShot(9000, dialog, [dialog] { dialog->done(QDialog::Accepted); });
        dialog->exec();
    });
    return dialog;
}

constexpr double Black = 4278190080.0;
constexpr double White = 4294967295.0;

ShotRegistrar rotate({QStringLiteral("filter-rotate"), [] { return DialogOf(5070, {20, 0}); }, 10000});
ShotRegistrar crop({QStringLiteral("filter-crop"), [] { return DialogOf(5020, {}); }, 10000});
ShotRegistrar resize({QStringLiteral("filter-resize"), [] { return DialogOf(5040, {}); }, 10000});
ShotRegistrar shape({QStringLiteral("filter-frame-shape"), [] { return DialogOf(2001, {1, White, 1, 0, 0}); }, 10000});
ShotRegistrar grunge({QStringLiteral("filter-frame-grunge"), [] { return DialogOf(2002, {2, White, 0, 0}); }, 10000});
ShotRegistrar picture({QStringLiteral("filter-frame-picture"), [] { return DialogOf(2003, {0, White, 0, 0}); }, 10000});
ShotRegistrar vintage({QStringLiteral("filter-frame-vintage"), [] { return DialogOf(2004, {3, White, 0, 0}); }, 10000});
ShotRegistrar border({QStringLiteral("filter-simple-border"), [] { return DialogOf(2030, {}); }, 10000});
ShotRegistrar shadow({QStringLiteral("filter-shadow"), [] { return DialogOf(2020, {60, 30, Black, 1}); }, 10000});
ShotRegistrar raise({QStringLiteral("filter-raise"), [] { return DialogOf(2010, {}); }, 10000});

}

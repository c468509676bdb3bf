// The settings pages of the rotate, crop, resize, frame, border, shadow and raise filters, each
// inside the filter settings dialog on a real photo, showing a filter a person might set up.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "model/FiltersEnum.h"
#include "model/UserProfile.h"
#include "step2/FilterSettings.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

const QString Photo = QStringLiteral("camera/olympus-c3000.jpg");
// Time for the dialog's two previews of the photo to be drawn.
constexpr int DrawMs = 6000;

// The filter settings dialog on a real photo, showing a new filter (values empty) or one
// with the given values.
QWidget* DialogOf(int typeId, std::initializer_list<double> values)
{
    PrepareImageCache();
    const QString photo = TestPhoto(Photo);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    // The dialog sets its page up in exec, so it runs as the program runs it; once the
    // previews are drawn it is grabbed while still open and closed, and the picture shows that
    // grab (a closed dialog stops its previews).
    auto* picture = new QLabel;
    picture->setWindowTitle(QStringLiteral("Filter settings"));
    auto* dialog = new CFilterSettings(picture);
    dialog->Record.Id = typeId;
    dialog->Record.Name = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(typeId)).Name;
    dialog->Record.Active = true;
    int i = 0;
    for (double v : values)
        dialog->Record.Values[i++] = v;
    dialog->Record.ValueCount = uint8_t(i);
    dialog->Image.Path = photo;
    dialog->Image.Folder = QFileInfo(photo).absolutePath();
    QTimer::singleShot(0, dialog, [dialog, picture] {
        QTimer::singleShot(DrawMs, dialog, [dialog, picture] {
            const QPixmap grabbed = dialog->grab();
            picture->setPixmap(grabbed);
            picture->setFixedSize(grabbed.deviceIndependentSize().toSize());
            dialog->done(QDialog::Accepted);
        });
        dialog->exec();
    });
    return picture;
}

constexpr double Black = 4278190080.0;
constexpr double White = 4294967295.0;

ShotRegistrar rotate({QStringLiteral("filter-rotate"), [] { return DialogOf(5070, {20, 0}); }, DrawMs + 1500});
ShotRegistrar crop({QStringLiteral("filter-crop"), [] { return DialogOf(5020, {}); }, DrawMs + 1500});
ShotRegistrar resize({QStringLiteral("filter-resize"), [] { return DialogOf(5040, {}); }, DrawMs + 1500});
ShotRegistrar shape({QStringLiteral("filter-frame-shape"), [] { return DialogOf(2001, {1, White, 1, 0, 0}); }, DrawMs + 1500});
ShotRegistrar grunge({QStringLiteral("filter-frame-grunge"), [] { return DialogOf(2002, {2, White, 0, 0}); }, DrawMs + 1500});
ShotRegistrar picture({QStringLiteral("filter-frame-picture"), [] { return DialogOf(2003, {0, White, 0, 0}); }, DrawMs + 1500});
ShotRegistrar vintage({QStringLiteral("filter-frame-vintage"), [] { return DialogOf(2004, {3, White, 0, 0}); }, DrawMs + 1500});
ShotRegistrar border({QStringLiteral("filter-simple-border"), [] { return DialogOf(2030, {}); }, DrawMs + 1500});
ShotRegistrar shadow({QStringLiteral("filter-shadow"), [] { return DialogOf(2020, {60, 30, Black, 1}); }, DrawMs + 1500});
ShotRegistrar raise({QStringLiteral("filter-raise"), [] { return DialogOf(2010, {}); }, DrawMs + 1500});

}

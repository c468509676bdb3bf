// The settings pages of the text, logo and mask watermarks, each inside the filter settings
// dialog on a real photo with the watermark drawn; the text and logo pages once per tab, and
// the text's on-photo frame with its handles.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "model/FiltersEnum.h"
#include "model/UserProfile.h"
#include "platform/DataFolder.h"
#include "step2/FilterSettings.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {

constexpr double Black = 4278190080.0;
constexpr double White = 4294967295.0;
constexpr double TextBlue = 4282568191.0;

SFilterRecord Record(int typeId, std::initializer_list<double> values, QStringList texts)
{
    SFilterRecord r;
    r.Id = typeId;
    r.Name = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(typeId)).Name;
    r.Active = true;
    int i = 0;
    for (double v : values)
        r.Values[i++] = v;
    r.ValueCount = uint8_t(i);
    for (int t = 0; t < texts.size(); ++t)
        r.Texts[t] = texts.at(t);
    r.TextCount = uint8_t(texts.size());
    return r;
}

// The dialog on a real photo with the record (no values: a new filter), the settings page on
// the given tab; closed once the previews are drawn, the picture shows it as it was then.
QWidget* DialogOf(const SFilterRecord& record, int tab, const QString& photoName = QStringLiteral("camera/olympus-c3000.jpg"))
{
    PrepareImageCache();
    const QString photo = TestPhoto(photoName);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    auto* dialog = new CFilterSettings;
    dialog->Record = record;
    QTimer::singleShot(0, dialog, [dialog, tab, photo] {
        // The photo only now: the tool has shown the dialog before exec lays its page out, and
        // a preview started then would keep that first zoom.
        dialog->Image.Path = photo;
        dialog->Image.Folder = QFileInfo(photo).absolutePath();
        QTimer::singleShot(100, dialog, [dialog, tab] {
            if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
                tabs->setCurrentIndex(tab);
        });
        QTimer::singleShot(4500, dialog, [dialog] { dialog->done(QDialog::Accepted); });
        dialog->exec();
    });
    return dialog;
}

SFilterRecord Text(std::initializer_list<double> values, const QString& text)
{
    return Record(1000, values, {text, QStringLiteral("Arial"), Platform::DataFile(QStringLiteral("Sample.png"))});
}

ShotRegistrar text({QStringLiteral("filter-text"), [] { return DialogOf(Record(1000, {}, {}), 0); }, 5500});

ShotRegistrar textFont({QStringLiteral("filter-text-font"), [] {
    return DialogOf(Text({1, 7, 0, 60, 0, 0, 0, 0, 0, 24, 1, 0, 0, 0, White, 0, 10, 0, 1, Black, 20, 2, 0, White, 0,
                          10, 1, Black, 50, 15, 315, 5},
                         QStringLiteral("Ann Lee Photography")),
                    1);
}, 5500});

ShotRegistrar textMore({QStringLiteral("filter-text-more"), [] {
    return DialogOf(Text({0, 6, 40, 40, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, Black, 0, 0, 0, 0, Black, 10, 1, 1, White, 25,
                          20, 0, Black, 50, 15, 315, 5},
                         QStringLiteral("[Filename]\n[CameraMaker] [CameraModel]")),
                    2);
}, 5500});

// A turned text in the middle of the photo: the frame and its handles.
ShotRegistrar textHandles({QStringLiteral("filter-text-handles"), [] {
    return DialogOf(Text({1, 4, 0, 0, 15, 0, 0, 0, 0, 16, 1, 0, 0, 0, TextBlue, 0, 20, 0, 1, Black, 10, 1, 0, White, 0,
                          10, 1, Black, 50, 15, 315, 5},
                         QStringLiteral("Copyright [Copyright] Hollowbrook")),
                    0, QStringLiteral("camera/sony-hx5v-gps.jpg"));
}, 5500});

ShotRegistrar logo({QStringLiteral("filter-logo"), [] { return DialogOf(Record(1010, {}, {}), 0); }, 5500});

ShotRegistrar logoMore({QStringLiteral("filter-logo-more"), [] {
    return DialogOf(Record(1010, {2, 40, 40, 0, 0, 0, 80, 0, 10, 0, 1, White, 0, 3, 1, Black, 40, 20, 315, 5},
                           {Platform::DataFile(QStringLiteral("Sample.png"))}),
                    1);
}, 5500});

ShotRegistrar mask({QStringLiteral("filter-mask"), [] {
    return DialogOf(Record(1020, {1, 10}, {Platform::DataFile(QStringLiteral("Frames/PictureFrame2.gif")), QString()}),
                    0);
}, 5500});

}

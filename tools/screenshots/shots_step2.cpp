// The filter selection dialog in each category, and the filter settings dialog on a real
// photo: Auto Rotate (nothing to set), a crop frame and a text watermark with their handles.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "filters/FilterWidgets.h"
#include "listview/ListThumb.h"
#include "model/FilterRecord.h"
#include "model/ImageRecord.h"
#include "model/UserProfile.h"
#include "step2/DialogFilterSelection.h"
#include "step2/FilterSettings.h"

#include <QToolButton>

namespace {

const QString Landscape = QStringLiteral("orientation/orient1-landscape.jpg");

// The dialog with one category's button pressed and one filter picked.
QWidget* SelectionShot(const char* button, int pickedRow)
{
    PrepareImageCache();
    auto* dialog = new CDialogFilterSelection(nullptr);
    if (auto* category = dialog->findChild<QToolButton*>(QLatin1String(button)))
        category->click();
    if (auto* list = dialog->findChild<CListThumb*>(QStringLiteral("listFilters")))
        list->setCurrentRow(pickedRow);
    return dialog;
}

// The settings dialog as the Step 2 page opens it on its current photo.
QWidget* SettingsShot(const SFilterRecord& record)
{
    PrepareImageCache();
    const QString photo = TestPhoto(Landscape);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    auto* dialog = new CFilterSettings(nullptr);
    dialog->Record = record;
    dialog->Image.Path = photo;
    dialog->Image.Folder = photo.left(photo.lastIndexOf(QLatin1Char('/')));
    if (!dialog->Prepare()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

SFilterRecord NewFilter(int32_t id)
{
    SFilterRecord record;
    record.Id = id;
    record.Active = true;
    return record;
}

bool HasWidget(int32_t id)
{
    QWidget probe;
    return bool(CreateFilterWidget(id, &probe));
}

ShotRegistrar allFilters({QStringLiteral("step2-select-filter-all"), [] {
    return SelectionShot("buttonAllFilters", 0);
}});
ShotRegistrar marks({QStringLiteral("step2-select-filter-marks"), [] {
    return SelectionShot("buttonMarks", 0);
}});
ShotRegistrar decorate({QStringLiteral("step2-select-filter-decorate"), [] {
    return SelectionShot("buttonDecorations", 2);
}});
ShotRegistrar transform({QStringLiteral("step2-select-filter-transform"), [] {
    return SelectionShot("buttonTransform", 1);
}});

ShotRegistrar autoRotate({QStringLiteral("step2-filter-settings-autorotate"), [] {
    return SettingsShot(NewFilter(FilterId::AutoRotate));
}, 3000});

ShotRegistrar crop({QStringLiteral("step2-filter-settings-crop"), [] {
    return SettingsShot(NewFilter(FilterId::Crop));
}, 3000});

// The text watermark's frame and handles; until the text page exists, the Auto Rotate dialog
// stands in for it.
ShotRegistrar text({QStringLiteral("step2-filter-settings-text"), [] {
    return SettingsShot(HasWidget(FilterId::Text) ? SampleTextWatermark() : NewFilter(FilterId::AutoRotate));
}, 3000});

}

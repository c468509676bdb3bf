#include "filters/PictureBrowse.h"

#include "filters/FilterValues.h"
#include "model/FormatsEnum.h"
#include "model/SettingsStore.h"
#include "model/Utils.h"

#include <QFileDialog>

QString BrowseForPicture(QWidget* parent, const QString& caption, const QString& settingKey,
                         ERemember remember)
{
    const QString start = ReadSettingString(settingKey, GetPicturesFolder());
    const QString chosen = QFileDialog::getOpenFileName(parent, caption, start,
                                                        CFormatsEnum::GetInstance()->OpenDialogFilter);
    if (chosen.isEmpty())
        return QString();
    const QString path = FilterValues::PathForRecord(chosen);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const bool wholePath = remember == ERemember::File || slash < 0;
    WriteSettingString(settingKey, wholePath ? path : path.left(slash));
    return path;
}

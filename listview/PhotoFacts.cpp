#include "listview/PhotoFacts.h"

#include "engine/PhotoInfoText.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoProperties.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/RawReader.h"
#include "model/FormatsEnum.h"

#include <QFileInfo>

namespace PhotoFacts {

bool ReadProperties(const QString& path, SImageProperties& properties)
{
    if (path.isEmpty())
        return false;
    // What the columns show comes from one version of the file.
    const PhotoSnapshot::CHold hold;
    const QString extension = ImageInput::Extension(path);
    for (const QString& raw : std::as_const(CFormatsEnum::GetInstance()->RawExtensions)) {
        if (raw.toUpper() == extension)
            return RawReader::ReadProperties(path, properties);
    }
    return PhotoProperties::Ping(path, properties);
}

QString InfoText(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return FormatPhotoInfoText(path, false, 0, nullptr);
    // Why it is not read comes from the same read of its bytes.
    const PhotoSnapshot::CHold hold;
    SImageProperties properties;
    if (ReadProperties(path, properties))
        return FormatPhotoInfoText(path, true, file.size(), &properties);
    QString refusal;
    ImageInput::SafeInputPath(path, &refusal);
    return FormatPhotoInfoText(path, true, file.size(), nullptr, refusal);
}

}

#include "engine/ImageConversions.h"

#include <QFileInfo>

#if __has_include("engine/ImageManager.h")
#include "engine/ImageManager.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#define GS_HAVE_IMAGE_MANAGER 1
#endif

QString GetPhotoInfoText(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FormatPhotoInfoText(path, false, 0, nullptr);
#ifdef GS_HAVE_IMAGE_MANAGER
    // Why it is not read comes from the same read of its bytes.
    const PhotoSnapshot::CHold hold;
    CImageManager manager;
    if (!manager.ReadProperties(path)) {
        QString refusal;
        ImageInput::SafeInputPath(path, &refusal);
        return FormatPhotoInfoText(path, true, info.size(), nullptr, refusal);
    }
    const SImageProperties properties = manager.GetImageInfo();
    return FormatPhotoInfoText(path, true, info.size(), &properties);
#else
    return FormatPhotoInfoText(path, true, info.size(), nullptr);
#endif
}

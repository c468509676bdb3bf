#include "engine/ImageConversions.h"

#include <QFileInfo>

#if __has_include("engine/ImageManager.h")
#include "engine/ImageManager.h"
#define GS_HAVE_IMAGE_MANAGER 1
#endif

QString GetPhotoInfoText(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FormatPhotoInfoText(path, false, 0, nullptr);
#ifdef GS_HAVE_IMAGE_MANAGER
    CImageManager manager;
    if (!manager.ReadProperties(path))
        return FormatPhotoInfoText(path, true, info.size(), nullptr);
    const SImageProperties properties = manager.GetImageInfo();
    return FormatPhotoInfoText(path, true, info.size(), &properties);
#else
    return FormatPhotoInfoText(path, true, info.size(), nullptr);
#endif
}

#include "step2/SamplePhotoDate.h"

#include "engine/ImageManager.h"
#include "model/UserProfile.h"

QString SamplePhotoDate(const CUserProfile& profile, const QString& path)
{
    if (path.isEmpty() || !profile.Rename.NeedsPhotoDate())
        return QString();
    CImageManager engine;
    return engine.ReadProperties(path) ? engine.GetImageInfo().DateTime : QString();
}

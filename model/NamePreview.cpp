#include "model/NamePreview.h"

#include "model/SharedTexts.h"
#include "model/UserProfile.h"

namespace NamePreview {

SNameSample SampleOfPath(const QString& path)
{
    SNameSample sample;
    sample.Path = path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString fileName = path.mid(slash + 1);
    sample.Folder = slash < 0 ? QString() : path.left(slash);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    sample.BaseName = dot < 0 ? fileName : fileName.left(dot);
    sample.Extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    return sample;
}

QString MakeName(CUserProfile& profile, const SNameSample& sample, const QString& photoDate,
                 int32_t photoCount)
{
    SRenameSettings& r = profile.Rename;
    r.SourcePath = sample.Path;
    r.SourceFolder = sample.Folder;
    r.SourceBaseName = sample.BaseName;
    r.Index = r.ResetPerFolder ? sample.FolderIndex : sample.Index;
    r.PhotoDate = photoDate;
    if (profile.Output.OutputFormat.compare(SharedTexts::KeepOriginalFormatText(), Qt::CaseInsensitive) == 0)
        r.Extension = sample.Extension;
    r.GenerateName(photoCount);
    return r.Result;
}

}

#include "engine/ImageInput.h"

#include "model/Utils.h"

#include <Magick++.h>
#include <QFile>
#include <QFileInfo>

QByteArray ImageInput::SafeInputPath(const QString& path)
{
    if (path.isEmpty())
        return QByteArray();
    const QFileInfo info(path);
    // isFile() follows symbolic links, so a link to a FIFO or a device is refused too.
    if (!info.isFile())
        return QByteArray();
    const QString absolute = info.absoluteFilePath();
    if (absolute.contains(QChar(0)))
        return QByteArray();
    return QFile::encodeName(absolute);
}

QString ImageInput::Extension(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    return (dot < 0 ? path : path.mid(dot + 1)).toUpper();
}

bool ImageInput::WithinPixelLimits(const QByteArray& file, bool allFrames)
{
    if (file.isEmpty() || file.size() >= MagickPathExtent)
        return true;
    {
        QFile in(QFile::decodeName(file));
        if (!in.open(QIODevice::ReadOnly))
            return true;
        const QByteArray head = in.read(4);
        if (head == "%PDF" || head.startsWith("%!") || head == QByteArray("\xC5\xD0\xD3\xC6", 4))
            return true;
    }
    const MagickCore::MagickSizeType maxWidth =
        MagickCore::GetMagickResourceLimit(MagickCore::WidthResource);
    const MagickCore::MagickSizeType maxHeight =
        MagickCore::GetMagickResourceLimit(MagickCore::HeightResource);
    const MagickCore::MagickSizeType maxArea =
        MagickCore::GetMagickResourceLimit(MagickCore::AreaResource);

    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    if (!allFrames) {
        info->scene = 0;
        info->number_scenes = 1;
    }
    MagickCore::Image* list = MagickCore::PingImages(info, exception);
    bool within = true;
    for (const MagickCore::Image* frame = list; frame && within; frame = frame->next) {
        const MagickCore::MagickSizeType area =
            MagickCore::MagickSizeType(frame->columns) * frame->rows;
        within = frame->columns <= maxWidth && frame->rows <= maxHeight && area <= maxArea;
        if (!within)
            LogDebug("ImageInput::WithinPixelLimits",
                     QString::asprintf("! %lu x %lu pixels exceed the limits",
                                       static_cast<unsigned long>(frame->columns),
                                       static_cast<unsigned long>(frame->rows))
                         + ": " + QFile::decodeName(file));
        if (!allFrames)
            break;
    }
    if (list)
        MagickCore::DestroyImageList(list);
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    return within;
}

#include "engine/ImageInput.h"

#include "model/Utils.h"

#include <Magick++.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// A file as it was when an external program failed on it.
struct SFileState
{
    qint64 Size = -1;
    qint64 Modified = 0;
    bool operator==(const SFileState& other) const
    {
        return Size == other.Size && Modified == other.Modified;
    }
};

SFileState StateOf(const QFileInfo& info)
{
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QMutex failuresLock;
QHash<QByteArray, SFileState>& Failures()
{
    static QHash<QByteArray, SFileState> failures;
    return failures;
}

bool FailedBefore(const QByteArray& file, const QFileInfo& info)
{
    QMutexLocker lock(&failuresLock);
    const auto found = Failures().constFind(file);
    return found != Failures().constEnd() && *found == StateOf(info);
}

}

bool ImageInput::RendersWithGhostscript(const QByteArray& file)
{
    if (file.isEmpty() || file.size() >= MagickPathExtent)
        return false;
    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    // The coder ImageMagick would pick: from the first bytes, else from the extension.
    MagickCore::SetImageInfo(info, 0, exception);
    const MagickCore::MagickInfo* coder = MagickCore::GetMagickInfo(info->magick, exception);
    const QByteArray module = coder && coder->magick_module ? QByteArray(coder->magick_module) : QByteArray();
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    // The PS module reads PS, EPS, EPSF, EPSI and EPI; PDF also AI and EPDF; EPT wraps an EPS.
    return module == "PS" || module == "PDF" || module == "EPT";
}

bool ImageInput::NoteGhostscriptFailure(const QByteArray& file)
{
    if (!RendersWithGhostscript(file))
        return false;
    const QFileInfo info(QFile::decodeName(file));
    {
        QMutexLocker lock(&failuresLock);
        Failures().insert(file, StateOf(info));
    }
    LogDebug("ImageInput::NoteGhostscriptFailure",
             "! Ghostscript could not render this file, or was stopped at its time limit: "
                 + QFile::decodeName(file));
    return true;
}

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
    const QByteArray file = QFile::encodeName(absolute);
    if (FailedBefore(file, info)) {
        LogDebug("ImageInput::SafeInputPath",
                 "! Ghostscript already failed on this file, not tried again: " + absolute);
        return QByteArray();
    }
    return file;
}

QString ImageInput::Extension(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    return (dot < 0 ? path : path.mid(dot + 1)).toUpper();
}

bool ImageInput::WithinPixelLimits(const QByteArray& file, bool allFrames)
{
    if (file.isEmpty() || file.size() >= MagickPathExtent || RendersWithGhostscript(file))
        return true;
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

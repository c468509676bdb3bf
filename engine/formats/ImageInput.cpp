#include "engine/formats/ImageInput.h"

#include "engine/formats/DecodedMemory.h"
#include "engine/formats/FileStructure.h"
#include "engine/formats/JpegHeader.h"
#include "engine/memory/PixelLimits.h"
#include "engine/formats/ReadOrientation.h"
#include "model/Utils.h"

#include <Magick++.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <cstdlib>
#include <limits>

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
    const PhotoSnapshotPtr bytes = Snapshot(file);
    if (bytes->Ok()) {
        info->blob = const_cast<char*>(bytes->Bytes.constData());
        info->length = size_t(bytes->Bytes.size());
    }
    MagickCore::SetImageInfo(info, 0, exception);
    info->blob = nullptr;
    info->length = 0;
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

QByteArray ImageInput::SafeInputPath(const QString& path, QString* refusal)
{
    if (path.isEmpty())
        return QByteArray();
    const QFileInfo info(path);
    // isFile() follows symbolic links, so a link to a FIFO or a device is refused too.
    if (!info.isFile()) {
        const bool exists = info.exists();
        const QString why = exists ? PhotoSnapshot::NotRegularReason() : PhotoSnapshot::NotFoundReason();
        if (exists)
            LogDebug("ImageInput::SafeInputPath", "! " + why + ": " + info.absoluteFilePath());
        if (refusal)
            *refusal = why;
        return QByteArray();
    }
    const QString absolute = info.absoluteFilePath();
    if (absolute.contains(QChar(0)))
        return QByteArray();
    const QByteArray file = EncodedPath(absolute);
    // The checks below look at one read of the file (the caller's, when it holds one).
    const PhotoSnapshot::CHold hold;
    QString why;
    const PhotoSnapshotPtr bytes = Snapshot(file);
    if (!bytes->Ok())
        why = bytes->Failure;
    else if (FailedBefore(file, info))
        why = QStringLiteral("Ghostscript already failed on this file, not tried again");
    else
        why = FileStructure::Refusal(file);
    if (!why.isEmpty()) {
        LogDebug("ImageInput::SafeInputPath", "! " + why + ": " + absolute);
        if (refusal)
            *refusal = why;
        return QByteArray();
    }
    return file;
}

QByteArray ImageInput::EncodedPath(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

PhotoSnapshotPtr ImageInput::Snapshot(const QByteArray& file)
{
    return PhotoSnapshot::Of(file);
}

MagickCore::Image* ImageInput::ReadSnapshot(MagickCore::ImageInfo* info, const QByteArray& file, bool ping,
                                            MagickCore::ExceptionInfo* exception)
{
    const PhotoSnapshotPtr bytes = Snapshot(file);
    if (!bytes->Ok()) {
        MagickCore::ThrowMagickException(exception, GetMagickModule(), MagickCore::FileOpenError,
                                         bytes->Failure.toUtf8().constData(), "`%s'", file.constData());
        return nullptr;
    }
    return ReadBytes(info, file, bytes->Bytes, bytes->Identity, ping, exception);
}

MagickCore::Image* ImageInput::ReadBytes(MagickCore::ImageInfo* info, const QByteArray& file,
                                         const QByteArray& bytes, const Platform::SFileIdentity& identity,
                                         bool ping, MagickCore::ExceptionInfo* exception)
{
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    const void* data = bytes.constData();
    const size_t length = size_t(bytes.size());
    MagickCore::Image* list = ping ? MagickCore::PingBlob(info, data, length, exception)
                                   : MagickCore::BlobToImage(info, data, length, exception);
    // A read by path gives each picture the file's times, which a PNG or TIFF output carries
    // ("date:create", "date:modify"); bytes in memory would get the time of the read instead,
    // and two runs of the same photo would write different files.
    if (identity.Valid) {
        char modified[MagickPathExtent];
        char changed[MagickPathExtent];
        MagickCore::FormatMagickTime(time_t(identity.ModifiedSeconds), MagickPathExtent, modified);
        MagickCore::FormatMagickTime(time_t(identity.ChangedSeconds), MagickPathExtent, changed);
        for (MagickCore::Image* picture = list; picture; picture = picture->next) {
            MagickCore::SetImageProperty(picture, "date:modify", modified);
            MagickCore::SetImageProperty(picture, "date:create", changed);
        }
    }
    return list;
}

void ImageInput::ReadSnapshot(Magick::Image& image, const QByteArray& file, bool ping)
{
    image.fileName(file.constData());
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* list = ReadSnapshot(image.imageInfo(), file, ping, exception);
    // A decoder that fails on bytes in memory leaves its error in the picture's own record. It
    // is told once, here: left in the record, a warning of the read ("Premature end of JPEG
    // file") would fail the picture's write later.
    if (list && list->exception.severity != MagickCore::UndefinedException) {
        if (exception->severity == MagickCore::UndefinedException)
            MagickCore::InheritException(exception, &list->exception);
        MagickCore::ClearMagickException(&list->exception);
    }
    // One picture, as Magick++'s own read keeps.
    if (list && list->next) {
        MagickCore::Image* rest = list->next;
        list->next = nullptr;
        rest->previous = nullptr;
        MagickCore::DestroyImageList(rest);
    }
    image.replaceImage(list);
    if (!list && exception->severity == MagickCore::UndefinedException) {
        MagickCore::DestroyExceptionInfo(exception);
        if (!image.quiet())
            Magick::throwExceptionExplicit(MagickCore::ImageWarning, "No image was loaded.");
        return;
    }
    // Magick++ frees the record when it throws, as its own reads rely on.
    Magick::throwException(exception, image.quiet());
    MagickCore::DestroyExceptionInfo(exception);
}

QString ImageInput::Extension(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    return (dot < 0 ? path : path.mid(dot + 1)).toUpper();
}

qint64 ImageInput::SPing::Bytes() const
{
    qint64 bytes = 0;
    for (const SFrame& frame : Frames) {
        const qint64 one = PixelLimits::PictureBytes(frame.Width, frame.Height);
        // CMYK adds the black channel, and the RGB picture it is converted to; palette
        // colours keep their index in the same 2 bytes a pixel.
        bytes += frame.Cmyk ? one + one / 4 + one : frame.Indexed ? one + one / 4 : one;
    }
    // ImageMagick's HEIC reader sets the colour space after the size, which copies the whole
    // picture: both copies are held at once.
    return Coder == "HEIC" && bytes < std::numeric_limits<qint64>::max() / 2 ? bytes * 2 : bytes;
}

namespace {

// The last ping of this thread: a batch worker learns what a photo will take in memory and
// then reads it, and the read checks its limits with the same ping.
struct SLastPing
{
    QByteArray File;
    bool AllFrames = false;
    QSize JpegSize;
    Platform::SFileIdentity State;
    ImageInput::SPing Ping;
};
thread_local SLastPing lastPing;

// The last JPEG header of this thread (see PingJpegHeader).
struct SLastHeader
{
    QByteArray File;
    Platform::SFileIdentity State;
    bool Ok = false;
    JpegHeader::SInfo Info;
};
thread_local SLastHeader lastHeader;

}

bool ImageInput::PingJpegHeader(const QByteArray& file, SPing& ping, const QSize& jpegSize)
{
    if (file.isEmpty() || file.size() >= MagickPathExtent)
        return false;
    const PhotoSnapshotPtr bytes = Snapshot(file);
    if (!bytes->Ok())
        return false;
    const Platform::SFileIdentity state = bytes->Identity;
    if (lastHeader.File != file || lastHeader.State != state) {
        lastHeader = SLastHeader();
        lastHeader.Ok = JpegHeader::ReadBytes(bytes->Bytes, lastHeader.Info);
        lastHeader.File = file;
        lastHeader.State = state;
    }
    if (!lastHeader.Ok)
        return false;
    const JpegHeader::SInfo& info = lastHeader.Info;
    const QSize size = JpegHeader::ScaledSize(QSize(info.Width, info.Height), jpegSize);
    ping = SPing();
    ping.Coder = "JPEG";
    ping.Frames.append({qint64(size.width()), qint64(size.height()), info.Components == 4, info.Orientation});
    return true;
}

bool ImageInput::SkippableAppProfiles(const QByteArray& file, QList<JpegHeader::SAppProfile>& profiles)
{
    profiles.clear();
    SPing ping;
    if (!PingJpegHeader(file, ping))
        return false;
    // ImageMagick updates a Photoshop block when an XMP block is set after it: such files are
    // read as they are.
    if (!lastHeader.Info.AppProfilesKnown || lastHeader.Info.PhotoshopBlock)
        return false;
    profiles = lastHeader.Info.AppProfiles;
    return true;
}

ImageInput::SPing ImageInput::Ping(const QByteArray& file, bool allFrames, const QSize& jpegSize)
{
    SPing result;
    if (file.isEmpty() || file.size() >= MagickPathExtent)
        return result;
    const PhotoSnapshotPtr bytes = Snapshot(file);
    if (!bytes->Ok())
        return result;
    const Platform::SFileIdentity state = bytes->Identity;
    if (lastPing.File == file && lastPing.AllFrames == allFrames && lastPing.JpegSize == jpegSize
        && lastPing.State == state)
        return lastPing.Ping;
    lastPing = SLastPing();
    if (PingJpegHeader(file, result, jpegSize))
        return result;
    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    if (!allFrames) {
        info->scene = 0;
        info->number_scenes = 1;
    }
    if (jpegSize.isValid())
        MagickCore::SetImageOption(info, "jpeg:size",
                                   QByteArray::number(jpegSize.width()) + 'x'
                                       + QByteArray::number(jpegSize.height()));
    MagickCore::Image* list = ReadSnapshot(info, file, true, exception);
    if (list) {
        result.Coder = QByteArray(list->magick);
        ReadOrientation::Settle(list, file);
    }
    for (const MagickCore::Image* frame = list; frame; frame = frame->next) {
        int orientation = int(frame->orientation);
        if (orientation == int(MagickCore::UndefinedOrientation)) {
            const char* tag = MagickCore::GetImageProperty(frame, "exif:Orientation");
            orientation = tag ? std::atoi(tag) : 0;
        }
        result.Frames.append({qint64(frame->columns), qint64(frame->rows),
                              frame->colorspace == MagickCore::CMYKColorspace, orientation,
                              frame->storage_class == MagickCore::PseudoClass,
                              qint64(frame->page.width), qint64(frame->page.height)});
        if (!allFrames)
            break;
    }
    if (list)
        MagickCore::DestroyImageList(list);
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    if (result.Frames.isEmpty())
        NoteGhostscriptFailure(file);
    else
        lastPing = {file, allFrames, jpegSize, state, result};
    return result;
}

bool ImageInput::WithinPixelLimits(const QByteArray& file, bool allFrames, const QSize& jpegSize, QString* refusal)
{
    if (file.isEmpty() || file.size() >= MagickPathExtent || RendersWithGhostscript(file))
        return true;
    const SPing ping = DecodedMemory::TrustedPing(file, Ping(file, allFrames, jpegSize), allFrames);
    QString why;
    for (const SFrame& frame : ping.Frames) {
        if (!PixelLimits::WithinLimits(double(frame.Width), double(frame.Height))) {
            why = QStringLiteral("%1 x %2 pixels exceed the limits (%3 megapixels, %4 a side)")
                      .arg(frame.Width).arg(frame.Height)
                      .arg(PixelLimits::MaxArea() / 1000000).arg(PixelLimits::MaxSide());
            break;
        }
    }
    if (why.isEmpty() && ping.Bytes() > PixelLimits::MemoryBudget())
        why = QStringLiteral("%1 pages need %2 MiB, more than the %3 MiB of pixel memory")
                  .arg(ping.Frames.size()).arg(ping.Bytes() >> 20).arg(PixelLimits::MemoryBudget() >> 20);
    if (why.isEmpty())
        return true;
    LogDebug("ImageInput::WithinPixelLimits", "! " + why + ": " + QFile::decodeName(file));
    if (refusal)
        *refusal = why;
    return false;
}

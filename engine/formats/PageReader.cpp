#include "engine/formats/PageReader.h"

#include "engine/formats/GifPictures.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/MagickFailure.h"
#include "model/Utils.h"

#include <Magick++.h>

namespace {

// What fails a read of all pages: an error, or a warning about damaged image data.
bool Fails(MagickCore::ExceptionType severity)
{
    return severity >= MagickCore::ErrorException || severity == MagickCore::CorruptImageWarning;
}

// Every picture of the file, in file order. A GIF's pictures are read one at a time, each from
// a GIF of its own (GifPictures), so that damaged picture data cannot make pictures the file
// does not declare; the read stops at the first picture that fails.
MagickCore::Image* ReadPictures(MagickCore::ImageInfo* info, const QByteArray& file,
                                MagickCore::ExceptionInfo* exception)
{
    const PhotoSnapshotPtr bytes = ImageInput::Snapshot(file);
    const QList<QByteArray> pictures = bytes->Ok() ? GifPictures::Separate(bytes->Bytes) : QList<QByteArray>();
    if (pictures.isEmpty())
        return ImageInput::ReadSnapshot(info, file, false, exception);
    info->scene = 0;
    info->number_scenes = 1;
    MagickCore::Image* list = nullptr;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        MagickCore::Image* picture = ImageInput::ReadBytes(info, file, pictures[i], bytes->Identity, false, exception);
        if (!picture)
            break;
        picture->scene = size_t(i);
        MagickCore::AppendImageToList(&list, picture);
        if (Fails(exception->severity) || Fails(picture->exception.severity))
            break;
    }
    return list;
}

}

bool PageReader::ReadAll(const QString& photoPath, std::vector<Magick::Image>& pages, QString* failure)
{
    const QByteArray file = ImageInput::SafeInputPath(photoPath, failure);
    if (file.isEmpty() || file.size() >= 4096 || !ImageInput::WithinPixelLimits(file, true, QSize(), failure))
        return false;
    // A page list with a damaged page is not written: errors and warnings about damaged image
    // data fail this read. Other warnings (a TIFF tag the coder does not know) only describe
    // metadata; they are traced and the pages are kept, as the page count also counts them.
    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* list = ReadPictures(info, file, exception);
    bool clean = list && !Fails(exception->severity);
    if (list && exception->severity != MagickCore::UndefinedException && clean && exception->reason)
        LogDebug("CImageManager::ReadAllPages", QString("Warning: ") + exception->reason);
    QString why;
    if (!list || Fails(exception->severity))
        why = MagickFailure::Reason(exception->reason, exception->description, file);
    // ImageMagick 6 keeps decoder warnings (a truncated JPEG) in each frame's own record.
    for (MagickCore::Image* frame = list; frame; frame = frame->next) {
        if (frame->exception.severity == MagickCore::UndefinedException)
            continue;
        const bool damaged = Fails(frame->exception.severity);
        clean = clean && !damaged;
        if (damaged && why.isEmpty())
            why = MagickFailure::Reason(frame->exception.reason, frame->exception.description, file);
        if (frame->exception.reason)
            LogDebug("CImageManager::ReadAllPages",
                     QString(damaged ? "! " : "Warning: ") + frame->exception.reason);
    }
    if (!clean)
        LogDebug("CImageManager::ReadAllPages",
                 QString("! ") + (exception->reason ? exception->reason : "read failed"));
    if (failure && (!clean || !list))
        *failure = why;
    // Every frame becomes an image of its own, in file order.
    while (list) {
        MagickCore::Image* frame = MagickCore::RemoveFirstImageFromList(&list);
        pages.emplace_back(frame);
    }
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    if (!clean || pages.empty()) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    return true;
}

int PageReader::Count(const QString& photoPath, bool raw)
{
    // RAW files are one page, and pinging them would start ImageMagick's RAW delegate.
    if (raw)
        return ImageInput::SafeInputPath(photoPath).isEmpty() ? 0 : 1;
    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty() || file.size() >= MagickPathExtent)
        return 0;
    // A JPEG holds one picture: its header says so without an ImageMagick pass.
    ImageInput::SPing header;
    if (ImageInput::PingJpegHeader(file, header))
        return 1;

    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    MagickCore::Image* list = nullptr;
    if (ImageInput::RendersWithGhostscript(file)) {
        // ImageMagick 6 cannot ping through Ghostscript: it renders pages of no height and
        // returns nothing. Rendering at a tiny density counts the pages cheaply.
        MagickCore::CloneString(&info->density, "4x4");
        list = ImageInput::ReadSnapshot(info, file, false, exception);
    } else {
        list = ImageInput::ReadSnapshot(info, file, true, exception);
    }
    int count = 0;
    // A list that came with a warning still counts; an error counts nothing.
    if (list && exception->severity < MagickCore::ErrorException)
        count = int(MagickCore::GetImageListLength(list));
    else if (exception->reason)
        LogDebug("CImageManager::GetPageCount", QString("! ") + exception->reason);
    if (count == 0)
        ImageInput::NoteGhostscriptFailure(file);
    if (list)
        MagickCore::DestroyImageList(list);
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    return count;
}

#include "engine/ImageManager.h"

#include "engine/ImageInput.h"
#include "model/Utils.h"

bool CImageManager::ReadAllPages(const QString& photoPath)
{
    pagesMode = true;
    path = photoPath;
    pages.clear();
    ClearReadState();

    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty() || file.size() >= 4096 || !ImageInput::WithinPixelLimits(file, true)) {
        image = Magick::Image();
        return false;
    }
    // A page list with a damaged page is not written: errors and warnings about damaged image
    // data fail this read. Other warnings (a TIFF tag the coder does not know) only describe
    // metadata; they are traced and the pages are kept, as the page count also counts them.
    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::CopyMagickString(info->filename, file.constData(), MagickPathExtent);
    MagickCore::Image* list = MagickCore::ReadImage(info, exception);
    const auto fails = [](MagickCore::ExceptionType severity) {
        return severity >= MagickCore::ErrorException
            || severity == MagickCore::CorruptImageWarning;
    };
    bool clean = list && !fails(exception->severity);
    if (list && exception->severity != MagickCore::UndefinedException && clean && exception->reason)
        LogDebug("CImageManager::ReadAllPages", QString("Warning: ") + exception->reason);
    // ImageMagick 6 keeps decoder warnings (a truncated JPEG) in each frame's own record.
    for (MagickCore::Image* frame = list; frame; frame = frame->next) {
        if (frame->exception.severity == MagickCore::UndefinedException)
            continue;
        const bool damaged = fails(frame->exception.severity);
        clean = clean && !damaged;
        if (frame->exception.reason)
            LogDebug("CImageManager::ReadAllPages",
                     QString(damaged ? "! " : "Warning: ") + frame->exception.reason);
    }
    if (!clean)
        LogDebug("CImageManager::ReadAllPages",
                 QString("! ") + (exception->reason ? exception->reason : "read failed"));
    // Every frame becomes an image of its own, in file order.
    while (list) {
        MagickCore::Image* frame = MagickCore::RemoveFirstImageFromList(&list);
        pages.emplace_back(frame);
    }
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    if (!clean || pages.empty()) {
        ImageInput::NoteGhostscriptFailure(file);
        image = Magick::Image();
        return false;
    }
    try {
        // Each page is edited and written as it is seen.
        for (Magick::Image& page : pages)
            TurnUpright(page);
        // The filters see the first page's properties, not the previous photo's.
        properties = PropertiesFromImage(pages.front());
        if (MultipageWrite() == 1) {
            Magick::Image flattened;
            Magick::flattenImages(&flattened, pages.begin(), pages.end());
            image = flattened;
        }
    } catch (const std::exception& e) {
        LogDebug("CImageManager::ReadAllPages", QString("! ") + e.what());
        image = Magick::Image();
        return false;
    }
    return true;
}

bool CImageManager::ReadAsPage(const QString& photoPath)
{
    const bool ok = Read(photoPath);
    if (ok) {
        pages.push_back(image);
        try {
            const QString date = properties.DateTime;
            properties = PropertiesFromImage(image);
            // A RAW photo's date lives in the request, which the image attributes repeat.
            if (properties.DateTime.isEmpty())
                properties.DateTime = date;
        } catch (const std::exception&) {
        }
    }
    image = Magick::Image();
    return ok;
}

#include "engine/ImageManager.h"

#include "engine/ColorProfiles.h"
#include "engine/ImageCache.h"
#include "engine/ImageInput.h"
#include "engine/LeanTurn.h"
#include "engine/PixelMemory.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

CImageManager::CImageManager()
    : settings(CUserProfile::GetInstance()),
      formats(CFormatsEnum::GetInstance()),
      cache(CIMImageCache::GetInstance()),
      profiles(CColorProfiles::GetInstance())
{
    // Full-size pixel buffers on huge pages: page faults cost more than the JPEG decoding.
    PixelMemory::Install();
}

CImageManager::CImageManager(const CImageManager& other)
{
    PixelMemory::Install();
    *this = other;
}

CImageManager& CImageManager::operator=(const CImageManager& other)
{
    if (this == &other)
        return *this;
    settings = other.settings;
    formats = other.formats;
    cache = other.cache;
    profiles = other.profiles;
    image = other.image;
    pages = other.pages;
    path = other.path;
    pagesMode = other.pagesMode;
    previewMode = other.previewMode;
    filters = other.filters;
    properties = other.properties;
    status = other.status;
    sourceIsCMYK = other.sourceIsCMYK;
    sourceProfile = other.sourceProfile;
    reduced = other.reduced;
    // The copied image reports to the other object's status; it must report to ours.
    if (previewMode)
        AttachProgressMonitor(image);
    return *this;
}

CImageManager::~CImageManager() = default;

int CImageManager::MultipageWrite() const
{
    return settings ? settings->MultipageWriteMode() : 0;
}

int CImageManager::GetReader(const QString& photoPath) const
{
    const QString extension = ImageInput::Extension(photoPath);
    if (formats) {
        for (const QString& raw : formats->RawExtensions) {
            if (raw.toUpper() == extension)
                return 2;
        }
    }
    return 1;
}

void CImageManager::SetImage(const Magick::Image& newImage)
{
    image = newImage;
}

void CImageManager::Reset()
{
    image = Magick::Image();
}

void CImageManager::ClearPages()
{
    pages.clear();
}

bool CImageManager::ApplyFilter(const SFilterRecord& record)
{
    filters.Target = &image;
    filters.Path = path;
    filters.Record = record;
    filters.Properties = properties;
    status.Done = false;
    status.Abort = false;
    if (previewMode)
        AttachProgressMonitor(image);
    // A batch's turn: this object alone holds the photo, so the turn may work in place or
    // release it before the turned pixels are written. It either completes or leaves the photo as it
    // was, and the filter then turns it the usual way.
    const bool leanTurn = !previewMode && record.Id == FilterId::AutoRotate && LeanTurn::AutoRotate(image);
    bool ok = leanTurn || filters.Apply();
    filters.Target = nullptr;
    // Not every ImageMagick operation fails when its monitor asks to stop: an abort during
    // the filter fails it here, whatever the operation made of the request.
    if (status.Abort.load())
        ok = false;
    return ok;
}

bool CImageManager::ApplyFilterToCurrentPage(const SFilterRecord& record)
{
    LogDebug("CImageManager::ApplyFilterToCurrentPage");
    if (pages.empty())
        return false;
    CImageFilters pageFilters;
    pageFilters.Target = &pages.back();
    pageFilters.Path = path;
    pageFilters.Record = record;
    pageFilters.Properties = properties;
    return pageFilters.Apply();
}

bool CImageManager::ApplyFilterToMultipage(const SFilterRecord& record)
{
    LogDebug("CImageManager::ApplyFilterToMultipage");
    const int mode = MultipageWrite();
    if (mode == 1)
        return ApplyFilter(record);
    bool ok = true;
    for (size_t i = 0; i < pages.size(); ++i) {
        CImageFilters pageFilters;
        pageFilters.Target = &pages[i];
        pageFilters.Path = path;
        pageFilters.Record = record;
        pageFilters.Properties = properties;
        ok = pageFilters.Apply() && ok;
        if (mode == 2)
            break;
    }
    return ok;
}

#include "engine/ImageManager.h"

#include "engine/formats/ColorProfiles.h"
#include "engine/formats/DecodedMemory.h"
#include "engine/visible/ImageCache.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/LeanTurn.h"
#include "engine/formats/MagickFailure.h"
#include "engine/formats/MagickReader.h"
#include "engine/formats/PageReader.h"
#include "engine/formats/PhotoProperties.h"
#include "engine/formats/PhotoWriter.h"
#include "engine/memory/PixelMemory.h"
#include "engine/visible/PreviewPicture.h"
#include "engine/formats/ProgressMonitor.h"
#include "engine/formats/RawReader.h"
#include "engine/filters/ReducedDecodePlan.h"
#include "model/FormatsEnum.h"
#include "model/Rounding.h"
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
    readFailure = other.readFailure;
    readEndedEarly = other.readEndedEarly;
    reduced = other.reduced;
    sourceIdentity = other.sourceIdentity;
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

Platform::SFileIdentity CImageManager::SnapshotIdentity(const QString& photoPath)
{
    const PhotoSnapshotPtr bytes = ImageInput::Snapshot(ImageInput::EncodedPath(photoPath));
    return bytes->Ok() ? bytes->Identity : Platform::SFileIdentity();
}

// Every read starts from a clean record: no photo inherits another photo's EXIF texts, colour
// profile or CMYK flag.
void CImageManager::ClearReadState()
{
    properties = SImageProperties();
    sourceIsCMYK = false;
    sourceProfile = Magick::Blob();
    readFailure.clear();
    readEndedEarly = false;
}

bool CImageManager::Read(const QString& photoPath)
{
    LogDebug("CImageManager::Read");
    image = Magick::Image();
    pagesMode = false;
    path = photoPath;
    ClearReadState();

    if (previewMode && cache->CheckAndLoad(photoPath, image, properties)) {
        LogDebug("CImageManager::Read", "- Cache hit");
        sourceIdentity = Platform::FileIdentity(photoPath);
        AttachProgressMonitor(image);
        return true;
    }
    // Everything below decodes this one version of the file; a change from here on shows
    // against its identity.
    const PhotoSnapshot::CHold hold;
    sourceIdentity = SnapshotIdentity(photoPath);

    bool ok = false;
    if (GetReader(photoPath) == 2) {
        LogDebug("CImageManager::Read", "- Read with DCRaw");
        ok = ReadRAW(photoPath);
    } else {
        LogDebug("CImageManager::Read", "- Read with ImageMagick");
        ok = ReadMagick(photoPath);
    }

    // A decode stopped part-way by the abort flag leaves the rows it never reached black: that
    // is no picture of the photo, to show or to keep in the cache.
    if (ok && previewMode && status.Abort) {
        LogDebug("CImageManager::Read", "- Aborted while decoding");
        image = Magick::Image();
        ok = false;
    }
    if (ok && previewMode) {
        LogDebug("CImageManager::Read",
                 QString::asprintf("imageMagick.width x height: %d x %d", int(image.columns()),
                                   int(image.rows())));
        cache->Write(photoPath, image, properties, &status.Abort);
    }
    return ok;
}

bool CImageManager::ReadMagick(const QString& photoPath)
{
    LogDebug("CImageManager::ReadMagick");
    if (photoPath.isEmpty()) {
        LogDebug("CImageManager::ReadMagick", "- pathName is empty, abort!");
        return false;
    }
    ClearReadState();
    const SReducedDecode plan = reduced;
    reduced = SReducedDecode();

    SDecodedPhoto photo;
    const CMagickReader reader(profiles, previewMode, exifTexts,
                               [this](Magick::Image& target) { AttachProgressMonitor(target); });
    const bool ok = reader.Read(photoPath, plan, photo);
    image = photo.Image;
    properties = photo.Properties;
    sourceIsCMYK = photo.SourceIsCMYK;
    sourceProfile = photo.SourceProfile;
    readFailure = photo.Failure;
    readEndedEarly = ok && photo.DataEndedEarly;
    return ok;
}

bool CImageManager::ReadRAW(const QString& photoPath)
{
    LogDebug("CImageManager::ReadRAW");
    ClearReadState();
    image = Magick::Image();
    const bool halfSize = reduced.RawHalfSize;
    reduced = SReducedDecode();
    return RawReader::Read(photoPath, settings, previewMode ? &status : nullptr, image, properties, halfSize,
                           &readFailure);
}

bool CImageManager::ReadProperties(const QString& photoPath)
{
    if (photoPath.isEmpty())
        return false;
    const PhotoSnapshot::CHold hold;
    if (GetReader(photoPath) == 2)
        return RawReader::ReadProperties(photoPath, properties);
    return PhotoProperties::Ping(photoPath, properties);
}

SImageProperties CImageManager::PropertiesFromImage(const Magick::Image& image)
{
    return PhotoProperties::FromImage(image);
}

int CImageManager::GetPageCount(const QString& photoPath)
{
    const PhotoSnapshot::CHold hold;
    return PageReader::Count(photoPath, GetReader(photoPath) == 2);
}

bool CImageManager::ReadAllPages(const QString& photoPath)
{
    pagesMode = true;
    path = photoPath;
    pages.clear();
    ClearReadState();
    const PhotoSnapshot::CHold hold;
    sourceIdentity = SnapshotIdentity(photoPath);

    if (!PageReader::ReadAll(photoPath, pages, &readFailure)) {
        image = Magick::Image();
        return false;
    }
    try {
        // Each page is edited and written as it is seen.
        for (Magick::Image& page : pages)
            CMagickReader::TurnUpright(page, previewMode);
        // The filters see the first page's properties, not the previous photo's.
        properties = PropertiesFromImage(pages.front());
        if (MultipageWrite() == 1) {
            Magick::Image flattened;
            Magick::flattenImages(&flattened, pages.begin(), pages.end());
            image = flattened;
        }
    } catch (const std::exception& e) {
        LogDebug("CImageManager::ReadAllPages", QString("! ") + e.what());
        readFailure = MagickFailure::Reason(e.what(), QByteArray());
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

bool CImageManager::PlanReducedDecode(const QString& photoPath, const QList<SFilterRecord>& list,
                                      SReducedDecode& plan)
{
    const PhotoSnapshot::CHold hold;
    return ReducedDecode::Plan(photoPath, list, plan);
}

qint64 CImageManager::DecodedBytes(const QString& photoPath, const SReducedDecode& plan,
                                   bool allPages, QSize* decodedSize, bool* turned,
                                   QList<DecodedMemory::SPage>* decodedPages) const
{
    const PhotoSnapshot::CHold hold;
    return DecodedMemory::Bytes(photoPath, GetReader(photoPath) == 2, plan, allPages,
                                MultipageWrite() == 1, decodedSize, turned,
                                MultipageWrite() == 0 ? decodedPages : nullptr);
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
    // A preview's owner clears the flag when it starts a job: an abort that came between two
    // filters must stop the next one.
    if (previewMode)
        AttachProgressMonitor(image);
    else
        status.Abort = false;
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
    return !pages.empty() && FilterPage(pages.size() - 1, record);
}

bool CImageManager::ApplyFilterToMultipage(const SFilterRecord& record)
{
    LogDebug("CImageManager::ApplyFilterToMultipage");
    const int mode = MultipageWrite();
    if (mode == 1)
        return ApplyFilter(record);
    bool ok = true;
    for (size_t i = 0; i < pages.size(); ++i) {
        ok = FilterPage(i, record) && ok;
        if (mode == 2)
            break;
    }
    return ok;
}

bool CImageManager::FilterPage(size_t index, const SFilterRecord& record)
{
    if (index >= pages.size())
        return false;
    CImageFilters pageFilters;
    pageFilters.Target = &pages[index];
    pageFilters.Path = path;
    pageFilters.Record = record;
    pageFilters.Properties = properties;
    return pageFilters.Apply();
}

CPhotoWriter CImageManager::Writer() const
{
    return CPhotoWriter(settings, profiles, sourceIsCMYK, sourceProfile, keepEncoded);
}

void CImageManager::SetCompression(Magick::Image& target, const QString& extension)
{
    Writer().SetCompression(target, extension);
}

void CImageManager::SetColorType(Magick::Image& target, const QString& extension)
{
    Writer().SetColorType(target, extension);
}

void CImageManager::SetOutputColorProfile(Magick::Image& target, const QString& extension)
{
    Writer().SetOutputColorProfile(target, extension);
}

bool CImageManager::Write(const QString& outputPath)
{
    if (!image.isValid())
        return false;
    return Writer().WriteOne(image, outputPath, true);
}

bool CImageManager::WritePages(const QString& outputPath, bool adjoin)
{
    return Writer().WritePages(image, pages, outputPath, adjoin, MultipageWrite());
}

bool CImageManager::WritePage(size_t index, const QString& outputPath)
{
    if (index >= pages.size() || !Writer().WritePage(pages[index], outputPath, index, pages.size()))
        return false;
    pages[index] = Magick::Image();
    return true;
}

void CImageManager::AttachProgressMonitor(Magick::Image& target)
{
    ProgressMonitor::Attach(target, &status);
}

bool CImageManager::DrawCheckerboard()
{
    return PreviewPicture::DrawCheckerboard(image);
}

QImage CImageManager::ToImage(const QRect& rect) const
{
    return PreviewPicture::ToImage(image, rect);
}

bool CImageManager::Scale(double percent)
{
    if (!image.isValid())
        return false;
    return ScaleTo(QSize(RoundHalfUp(double(image.columns()) * percent / 100.0),
                         RoundHalfUp(double(image.rows()) * percent / 100.0)));
}

bool CImageManager::ScaleTo(QSize size)
{
    try {
        if (!image.isValid() || size.width() <= 0 || size.height() <= 0)
            return false;
        if (previewMode)
            AttachProgressMonitor(image);
        Magick::Geometry geometry(size_t(size.width()), size_t(size.height()));
        geometry.aspect(true);
        image.scale(geometry);
        return !(previewMode && status.Abort.load());
    } catch (const std::exception& e) {
        LogDebug("CImageManager::Scale", QString("! ") + e.what());
        return false;
    }
}

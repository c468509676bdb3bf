#pragma once
#include "engine/filters/ImageFilters.h"
#include "engine/formats/ImageProperties.h"
#include "engine/formats/ReducedDecode.h"
#include "engine/formats/DecodedMemory.h"
#include "engine/formats/ProgressStatus.h"
#include "model/FilterRecord.h"
#include "platform/FileIdentity.h"

#include <Magick++.h>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class CUserProfile;
class CFormatsEnum;
class CIMImageCache;
class CColorProfiles;
class CPhotoWriter;
namespace ImageWriter {
struct SEncodedFile;
}

// The engine object: reads one photo (or the pages of a multi-page file, or the photos of a
// single output document), learns its properties, applies filter records and writes the
// result. One object is used by one thread at a time; copies share image data.
//
// It holds the photo and hands each job to its own class: CMagickReader and RawReader read,
// PageReader reads pages, PhotoProperties learns properties, CPhotoWriter writes,
// ReducedDecode plans reduced decoding, DecodedMemory counts pixel memory, PreviewPicture
// and ProgressMonitor serve the preview.
class CImageManager
{
public:
    CImageManager();
    CImageManager(const CImageManager& other);
    CImageManager& operator=(const CImageManager& other);
    ~CImageManager();

    // ---- reading
    int GetReader(const QString& path) const;        // 2 RAW decoder, 1 ImageMagick
    bool ReadProperties(const QString& path);
    int GetPageCount(const QString& path);
    bool Read(const QString& path);
    bool ReadMagick(const QString& path);
    bool ReadRAW(const QString& path);
    bool ReadAllPages(const QString& path);
    bool ReadAsPage(const QString& path);
    // Why the last read failed, in plain words (a refusal of the file, ImageMagick's message);
    // empty when it succeeded or nothing said why. The text may come from the file itself.
    QString ReadFailure() const { return readFailure; }
    // The last read's decoder warned that the picture data ended before the picture did (a
    // file cut short, its missing rows filled in): the photo was read, but not whole.
    bool ReadEndedEarly() const { return readEndedEarly; }

    // ---- filters
    bool ApplyFilter(const SFilterRecord& record);
    bool ApplyFilterToCurrentPage(const SFilterRecord& record);
    bool ApplyFilterToMultipage(const SFilterRecord& record);
    // Page `index` of the pages read, for a source whose pages are filtered and written one at
    // a time (see WritePage).
    bool FilterPage(size_t index, const SFilterRecord& record);

    SImageProperties GetImageInfo() const { return properties; }
    void SetImage(const Magick::Image& newImage);
    void Reset();
    void ClearPages();

    // ---- writing
    bool Write(const QString& outputPath);
    bool WritePages(const QString& outputPath, bool adjoin);
    // Writes page `index` to the file of its own WritePages gives it when every page is
    // written (MultipageWrite 0, no single document), then lets its pixels go: a source of many
    // pages holds one page's results at a time, the files written as WritePages writes them.
    bool WritePage(size_t index, const QString& outputPath);
    void SetCompression(Magick::Image& target, const QString& extension);
    void SetColorType(Magick::Image& target, const QString& extension);
    void SetOutputColorProfile(Magick::Image& target, const QString& extension);
    // With a list, Write and WritePages encode into it instead of saving, for the caller to
    // save (ImageWriter::SaveEncoded); nullptr saves again.
    void KeepEncoded(std::vector<ImageWriter::SEncodedFile>* into) { keepEncoded = into; }

    // ---- preview
    void SetPreviewMode(bool on) { previewMode = on; }
    bool IsPreviewMode() const { return previewMode; }
    void SetProgressReceiver(CProgressReceiver* receiver) { status.Receiver = receiver; }
    SProgressStatus& Status() { return status; }
    bool DrawCheckerboard();
    // Opaque RGB copy of a rectangle of the current image (the GUI turns it into a pixmap).
    QImage ToImage(const QRect& rect) const;
    bool Scale(double percent);
    // Scales to an exact size (both sides at least 1), with the progress of Scale.
    bool ScaleTo(QSize size);

    // ---- reduced decoding (batch only)
    // Decides whether a JPEG can be decoded at reduced size for this filter list: the first
    // active record that changes the size is a Resize that shrinks the (turned) photo at least
    // twofold both ways, and the records before it only turn or flip it.
    static bool PlanReducedDecode(const QString& path, const QList<SFilterRecord>& filters,
                                  SReducedDecode& plan);
    // The next Read of a JPEG decodes with this plan's hint; cleared by that read.
    void SetReducedDecode(const SReducedDecode& plan) { reduced = plan; }
    // Whether a read of a JPEG lets ImageMagick turn the EXIF block into text properties (on by
    // default). Off where nothing lists the image's properties (a JPEG writer does not): each
    // tag is then turned into text only when it is asked for, and reading a camera photo no
    // longer costs the text of every tag, its maker note's thousands of numbers included.
    void SetExifTexts(bool on) { exifTexts = on; }

    // ---- pixel memory
    // Bytes of pixel memory that reading the photo takes at its peak, learnt without decoding
    // it (a ping, or the RAW decoder's identify step). Honours a reduced-decode plan (the JPEG
    // is decoded at the smaller size) and, with allPages, counts every page, and the picture
    // they are flattened into when MultipageWrite is 1. -1 when the file cannot be pinged.
    // With size, also the size of the decoded picture (the first page, or the flattened one) as
    // it is shown, upright;
    // with turned, whether reading turns it upright (the turn holds the picture twice);
    // with pages and allPages, when every page is written to a file of its own (MultipageWrite
    // 0, see FilterPage and WritePage), each page on its own.
    qint64 DecodedBytes(const QString& path, const SReducedDecode& plan = SReducedDecode(),
                        bool allPages = false, QSize* size = nullptr, bool* turned = nullptr,
                        QList<DecodedMemory::SPage>* pages = nullptr) const;

    // ---- state
    Magick::Image& Image() { return image; }
    const Magick::Image& Image() const { return image; }
    std::vector<Magick::Image>& Pages() { return pages; }
    const std::vector<Magick::Image>& Pages() const { return pages; }
    QString Path() const { return path; }
    // The photo's file as the last Read or ReadAllPages read it (the identity its snapshot held
    // through the read, see PhotoSnapshot): a change made since (a file renamed over it, a
    // write in place) shows against it (see Platform::IsUnchanged). Invalid when the file
    // could not be read whole as one version.
    Platform::SFileIdentity SourceIdentity() const { return sourceIdentity; }
    bool IsPagesMode() const { return pagesMode; }
    bool IsSourceCMYK() const { return sourceIsCMYK; }
    Magick::Blob SourceProfile() const { return sourceProfile; }
    CImageFilters& Filters() { return filters; }

    // Properties of an image read by ImageMagick (a ping is enough); every field starts empty.
    // Width and Height are those of the photo as it is shown (upright).
    static SImageProperties PropertiesFromImage(const Magick::Image& image);

private:
    void ClearReadState();
    static Platform::SFileIdentity SnapshotIdentity(const QString& photoPath);
    void AttachProgressMonitor(Magick::Image& target);
    CPhotoWriter Writer() const;
    int MultipageWrite() const;

    CUserProfile* settings = nullptr;
    CFormatsEnum* formats = nullptr;
    CIMImageCache* cache = nullptr;
    CColorProfiles* profiles = nullptr;
    Magick::Image image;
    std::vector<Magick::Image> pages;
    QString path;
    bool pagesMode = false;
    bool previewMode = false;
    CImageFilters filters;
    SImageProperties properties;
    SProgressStatus status;
    bool sourceIsCMYK = false;
    Magick::Blob sourceProfile;
    Platform::SFileIdentity sourceIdentity;
    QString readFailure;
    bool readEndedEarly = false;
    SReducedDecode reduced;
    bool exifTexts = true;
    std::vector<ImageWriter::SEncodedFile>* keepEncoded = nullptr;
};

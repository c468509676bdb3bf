#pragma once
#include <QString>
#include <cstdint>
#include <memory>

class QMutex;
namespace Magick { class Image; }
class LibRaw;
struct SPhotoSnapshot;

// One RAW decode: filled by the caller, completed by CRawDecoder::Decode.
struct SRawRequest
{
    QString FileName;              // in: the RAW file's path
    uint8_t* Pixels = nullptr;     // out: Width x Height x Channels bytes, rows top down;
                                   // allocated with malloc, the caller frees it (ReleasePixels)
    int64_t RawWidth = 0;          // out: sensor width (visible area, unrotated)
    int64_t RawHeight = 0;         // out: sensor height
    bool Turned = false;           // out: the camera turned the photo a quarter (sides swap)
    double PixelAspect = 1;        // out: a sensor pixel's width over its height; the decoded
                                   // picture is stretched to square pixels
    QString DateTime;              // out: capture date "YYYY:MM:DD HH:MM:SS", empty when none
    QString Make;                  // out
    QString Model;                 // out
    void* ProgressUser = nullptr;  // in: handed back to the progress callback
    int64_t Width = 0;             // out: decoded width, upright
    int64_t Height = 0;            // out: decoded height, upright
    uint8_t Channels = 0;          // out: samples per pixel of Pixels (3 for RGB, 1 monochrome)
    bool IdentifyOnly = false;     // in: only fill the sizes, date, make and model
    int32_t WhiteBalance = 0;      // in: 0 camera, 1 automatic, 2 none
    int32_t Highlight = 0;         // in: 0 clip, 1 unclipped, 2 blend, 3-9 rebuild
    int32_t Demosaic = 0;          // in: 0 decoder default, 1 bilinear, 2 VNG, 3 PPG, 4 AHD
    bool HalfSize = false;         // in: decode at half the sides (one pixel a 2 x 2 block, no
                                   // demosaic); RawWidth and RawHeight stay the full size

    void ReleasePixels();
};

// Progress callback: (done, total, user) -> false cancels the decode.
using RawProgressFn = bool (*)(int done, int total, void* user);

// Drives LibRaw for one decode. Make a new object for every decode; objects are
// never reused or shared, so decodes on different threads never meet.
class CRawDecoder
{
public:
    enum Result { Done = 0, Failed = 1, Cancelled = 100 };

    CRawDecoder();
    ~CRawDecoder();
    CRawDecoder(const CRawDecoder&) = delete;
    CRawDecoder& operator=(const CRawDecoder&) = delete;

    void SetProgressCallback(RawProgressFn callback) { progress = callback; }

    // 0 done, 1 failed (not a RAW file, unreadable, corrupt), 100 cancelled.
    int Decode(SRawRequest& request);

    // Serialises the write-back of decoded pixels into a Magick image, process-wide.
    static QMutex& WriteBackLock();

private:
    friend struct RawDecoderHooks;  // LibRaw's C callbacks
    void WriteOutput();
    bool Report(int percent);

    LibRaw* raw = nullptr;
    std::shared_ptr<const SPhotoSnapshot> source;   // the bytes LibRaw reads, while it lives
    SRawRequest* request = nullptr;
    RawProgressFn progress = nullptr;
    bool reported70 = false;
    bool reported95 = false;
    bool cancelled = false;
    QString exifDate;          // 0x9003 (DateTimeOriginal), exactly as stored
    QString tiffDate;          // 0x0132 (DateTime), used when there is no 0x9003
    int lastError = 0;
};

// Builds the decoded request's pixels into `image`: true colour with alpha, alpha opaque.
// One sample (monochrome) is copied into red, green and blue. The write-back holds
// CRawDecoder::WriteBackLock(). False (image untouched) when there are no pixels.
bool RawRequestToImage(const SRawRequest& request, Magick::Image& image);

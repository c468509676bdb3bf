#include "engine/formats/RawDecoder.h"

#include "engine/formats/PhotoSnapshot.h"
#include "model/Utils.h"

#include <Magick++.h>
#include <libraw/libraw.h>

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

void SRawRequest::ReleasePixels()
{
    std::free(Pixels);
    Pixels = nullptr;
}

// The C callbacks LibRaw calls during one decode; `data` is always the CRawDecoder.
struct RawDecoderHooks
{
    static int Progress(void* data, enum LibRaw_progress stage, int, int)
    {
        auto* self = static_cast<CRawDecoder*>(data);
        // Colour work starts after demosaicing; the stretch to square pixels is last.
        if (!self->reported70 && stage > LIBRAW_PROGRESS_INTERPOLATE) {
            self->reported70 = true;
            if (!self->Report(70))
                return 1;
        }
        if (!self->reported95 && stage >= LIBRAW_PROGRESS_STRETCH
            && stage <= LIBRAW_PROGRESS_STAGE27) {
            self->reported95 = true;
            if (!self->Report(95))
                return 1;
        }
        return 0;
    }

    // Keeps the capture date text exactly as the file stores it. LibRaw itself only
    // offers a time_t made with the local mktime.
    static void ExifTag(void* context, int tag, int type, int len, unsigned int, void* ifp,
                        INT64)
    {
        auto* self = static_cast<CRawDecoder*>(context);
        const int id = tag & 0xffff;
        if ((id != 0x9003 && id != 0x0132) || type != 2 || len < 19 || len > 64 || !ifp)
            return;
        auto* stream = static_cast<LibRaw_abstract_datastream*>(ifp);
        char text[65] = {};
        const INT64 at = stream->tell();
        const int got = stream->read(text, 1, static_cast<size_t>(len));
        stream->seek(at, SEEK_SET);
        if (got < 19)
            return;
        text[19] = 0;
        QString value = QString::fromLatin1(text).trimmed();
        if (value.isEmpty() || value.startsWith(QLatin1String("0000")))
            return;
        if (id == 0x9003) {
            if (self->exifDate.isEmpty())
                self->exifDate = value;
        } else if (self->tiffDate.isEmpty()) {
            self->tiffDate = value;
        }
    }

    static void DataError(void* data, const char* file, const int offset)
    {
        Q_UNUSED(data);
        LogDebug("! RawDecoder", QString("Corrupt data in %1 near offset %2")
                                     .arg(QString::fromLocal8Bit(file ? file : ""))
                                     .arg(offset));
    }
};

namespace {

// CIFF (older Canon CRW) stores its capture time as seconds read straight from the
// camera clock, not through mktime, so it is formatted as UTC.
bool IsCiff(const QByteArray& bytes)
{
    return bytes.size() >= 14 && bytes.mid(6, 8) == "HEAPCCDR";
}

QString FormatTimestamp(time_t stamp, bool utc)
{
    if (stamp <= 0)
        return QString();
    struct tm parts = {};
    // LibRaw built the stamp with the local mktime, so localtime_r gives the stored
    // clock reading back without touching the process's time zone.
    if (!(utc ? gmtime_r(&stamp, &parts) : localtime_r(&stamp, &parts)))
        return QString();
    char text[32];
    if (std::strftime(text, sizeof text, "%Y:%m:%d %H:%M:%S", &parts) == 0)
        return QString();
    return QString::fromLatin1(text);
}

QString LibRawText(const char* text, size_t size)
{
    return QString::fromLatin1(text, int(strnlen(text, size))).trimmed();
}

}  // namespace

CRawDecoder::CRawDecoder() = default;

CRawDecoder::~CRawDecoder()
{
    delete raw;   // before the bytes it reads
}

QMutex& CRawDecoder::WriteBackLock()
{
    static QMutex lock;
    return lock;
}

bool CRawDecoder::Report(int percent)
{
    if (cancelled)
        return false;
    if (progress && request && !progress(percent, 100, request->ProgressUser))
        cancelled = true;
    return !cancelled;
}

int CRawDecoder::Decode(SRawRequest& req)
{
    request = &req;
    req.ReleasePixels();
    req.Width = req.Height = 0;
    req.Channels = 0;

    // Only the absolute path of an existing regular file ever reaches LibRaw.
    if (req.FileName.size() >= 512) {
        LogDebug("! RawDecoder", "File name too long: " + req.FileName);
        return Failed;
    }
    const QFileInfo info(req.FileName);
    if (req.FileName.isEmpty() || !info.isFile()) {
        LogDebug("! RawDecoder", "Not a file: " + req.FileName);
        return Failed;
    }
    const QString path = info.absoluteFilePath();

    raw = new (std::nothrow) LibRaw(LIBRAW_OPTIONS_NONE);
    if (!raw) {
        LogDebug("! RawDecoder", "Out of memory");
        return Failed;
    }
    raw->set_exifparser_handler(&RawDecoderHooks::ExifTag, this);
    raw->set_dataerror_handler(&RawDecoderHooks::DataError, this);

    libraw_output_params_t& params = raw->imgdata.params;
    if (!req.IdentifyOnly) {
        switch (req.WhiteBalance) {
        case 1:
            params.use_auto_wb = 1;
            params.use_camera_wb = 0;
            break;
        case 2:
            // Plain use_camera_wb = 0 would give daylight multipliers, not 1.
            params.use_camera_wb = 0;
            for (float& m : params.user_mul)
                m = 1.0f;
            break;
        default:
            params.use_camera_wb = 1;
            break;
        }
        params.highlight = qBound(0, int(req.Highlight), 9);
        params.user_qual = (req.Demosaic >= 1 && req.Demosaic <= 4) ? req.Demosaic - 1 : -1;
        params.half_size = req.HalfSize ? 1 : 0;
        params.output_bps = 8;
        params.output_color = 1;
        raw->set_progress_handler(&RawDecoderHooks::Progress, this);
    }

    // LibRaw reads the photo's snapshot, not the file: one version, never mapped.
    source = PhotoSnapshot::Of(QFile::encodeName(path));
    if (!source->Ok()) {
        LogDebug("! RawDecoder", QString("Cannot read %1: %2").arg(path, source->Failure));
        return Failed;
    }
    int rc = raw->open_buffer(const_cast<char*>(source->Bytes.constData()), size_t(source->Bytes.size()));
    if (rc != LIBRAW_SUCCESS) {
        LogDebug("! RawDecoder", QString("Cannot open %1: %2").arg(path, libraw_strerror(rc)));
        return Failed;
    }

    const libraw_data_t& data = raw->imgdata;
    req.RawWidth = data.sizes.width;
    req.RawHeight = data.sizes.height;
    req.Turned = (data.sizes.flip & 4) != 0;
    req.PixelAspect = data.sizes.pixel_aspect > 0 ? data.sizes.pixel_aspect : 1.0;
    req.Make = LibRawText(data.idata.make, sizeof data.idata.make);
    req.Model = LibRawText(data.idata.model, sizeof data.idata.model);
    if (!exifDate.isEmpty())
        req.DateTime = exifDate;
    else if (!tiffDate.isEmpty())
        req.DateTime = tiffDate;
    else
        req.DateTime = FormatTimestamp(data.other.timestamp, IsCiff(source->Bytes));

    if (req.IdentifyOnly) {
        raw->recycle();
        return Done;
    }

    if (!Report(30)) {
        raw->recycle();
        return Cancelled;
    }
    rc = raw->unpack();
    if (rc == LIBRAW_SUCCESS)
        rc = raw->dcraw_process();
    if (rc == LIBRAW_SUCCESS && !reported70) {
        reported70 = true;
        if (!Report(70))
            rc = LIBRAW_CANCELLED_BY_CALLBACK;
    }
    if (rc == LIBRAW_SUCCESS && !reported95) {
        reported95 = true;
        if (!Report(95))
            rc = LIBRAW_CANCELLED_BY_CALLBACK;
    }
    if (rc != LIBRAW_SUCCESS) {
        const bool byUser = rc == LIBRAW_CANCELLED_BY_CALLBACK || cancelled;
        if (!byUser)
            LogDebug("! RawDecoder", QString("Cannot decode %1: %2").arg(path, libraw_strerror(rc)));
        raw->recycle();
        return byUser ? Cancelled : Failed;
    }

    WriteOutput();
    raw->recycle();
    if (!req.Pixels) {
        LogDebug("! RawDecoder", QString("Cannot convert %1: %2").arg(path, libraw_strerror(lastError)));
        return Failed;
    }
    return Done;
}

void CRawDecoder::WriteOutput()
{
    // LibRaw's 8-bit memory image is already upright and stretched to square pixels.
    lastError = LIBRAW_SUCCESS;
    libraw_processed_image_t* image = raw->dcraw_make_mem_image(&lastError);
    if (!image)
        return;
    if (image->type == LIBRAW_IMAGE_BITMAP && image->bits == 8 && image->colors >= 1
        && image->width > 0 && image->height > 0) {
        const size_t bytes = size_t(image->width) * image->height * image->colors;
        if (bytes <= image->data_size) {
            request->Pixels = static_cast<uint8_t*>(std::malloc(bytes));
            if (request->Pixels) {
                std::memcpy(request->Pixels, image->data, bytes);
                request->Width = image->width;
                request->Height = image->height;
                request->Channels = uint8_t(image->colors);
            } else {
                lastError = LIBRAW_UNSUFFICIENT_MEMORY;
            }
        }
    } else {
        lastError = LIBRAW_UNSPECIFIED_ERROR;
    }
    LibRaw::dcraw_clear_mem(image);
}

bool RawRequestToImage(const SRawRequest& request, Magick::Image& image)
{
    if (!request.Pixels || request.Width <= 0 || request.Height <= 0 || request.Channels == 0)
        return false;
    const size_t pixels = size_t(request.Width) * size_t(request.Height);
    const uint8_t* rgb = request.Pixels;
    std::vector<uint8_t> packed;
    if (request.Channels != 3) {
        // One sample (monochrome) goes to red, green and blue alike; extra samples are dropped.
        packed.resize(pixels * 3);
        const int step = request.Channels;
        const bool grey = step < 3;
        for (size_t i = 0; i < pixels; ++i) {
            const uint8_t* src = request.Pixels + i * step;
            uint8_t* dst = packed.data() + i * 3;
            dst[0] = src[0];
            dst[1] = grey ? src[0] : src[1];
            dst[2] = grey ? src[0] : src[2];
        }
        rgb = packed.data();
    }
    try {
        Magick::Image decoded;
        {
            QMutexLocker locker(&CRawDecoder::WriteBackLock());
            decoded.read(size_t(request.Width), size_t(request.Height), "RGB", Magick::CharPixel,
                         rgb);
        }
        decoded.matte(true);
        decoded.type(Magick::TrueColorMatteType);
        image = decoded;
        return true;
    } catch (const Magick::Exception& e) {
        LogDebug("! RawDecoder", QString("Cannot build image: %1").arg(e.what()));
        return false;
    }
}

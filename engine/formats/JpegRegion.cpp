#include "engine/formats/JpegRegion.h"

#include "engine/formats/JpegHeader.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/UprightPhoto.h"
#include "engine/memory/PixelMemory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>

#include <jpeglib.h>

namespace {

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back to the
// call that set the jump. Each function that sets one touches only the decoder's own memory
// after it, so nothing of it is lost by the jump.
struct SErrors
{
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SErrors*>(info->err)->Jump, 1);
}

// A warning means damaged data, which ImageMagick's reader reports and decodes its own way:
// such a photo waits for the whole decode.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0)
        std::longjmp(reinterpret_cast<SErrors*>(info->err)->Jump, 1);
}

struct SDecoder
{
    jpeg_decompress_struct Info{};
    SErrors Errors{};
    PhotoSnapshotPtr Bytes;   // what libjpeg reads, while it lives
    bool Created = false;

    SDecoder() = default;
    SDecoder(const SDecoder&) = delete;
    SDecoder& operator=(const SDecoder&) = delete;
    ~SDecoder()
    {
        if (Created)
            jpeg_destroy_decompress(&Info);
    }
};

// Reads the markers up to the picture data; true for a photo of the size stored that ImageMagick
// decodes straight to RGB with the settings DecodePart uses (its JPEG reader leaves libjpeg's
// defaults for them).
bool OpenHeader(SDecoder& decoder, const QByteArray& file, QSize stored)
{
    decoder.Bytes = PhotoSnapshot::Of(file);
    if (!decoder.Bytes->Ok() || decoder.Bytes->Bytes.isEmpty())
        return false;
    decoder.Info.err = jpeg_std_error(&decoder.Errors.Base);
    decoder.Errors.Base.error_exit = OnError;
    decoder.Errors.Base.emit_message = OnMessage;
    if (setjmp(decoder.Errors.Jump))
        return false;
    jpeg_create_decompress(&decoder.Info);
    decoder.Created = true;
    jpeg_mem_src(&decoder.Info, reinterpret_cast<const unsigned char*>(decoder.Bytes->Bytes.constData()),
                 static_cast<unsigned long>(decoder.Bytes->Bytes.size()));
    if (jpeg_read_header(&decoder.Info, TRUE) != JPEG_HEADER_OK)
        return false;
    const jpeg_decompress_struct& info = decoder.Info;
    return !info.progressive_mode && info.data_precision == 8 && info.num_components == 3
           && info.jpeg_color_space == JCS_YCbCr && int(info.image_width) == stored.width()
           && int(info.image_height) == stored.height();
}

// part of the stored picture as RGB rows into out (part's width x height x 3 bytes).
bool DecodePart(SDecoder& decoder, const QRect& part, unsigned char* out)
{
    if (setjmp(decoder.Errors.Jump))
        return false;
    jpeg_decompress_struct& info = decoder.Info;
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    const int width = int(info.output_width);
    if (info.output_components != 3 || part.right() >= width || part.bottom() >= int(info.output_height))
        return false;
    // The chroma of a column is smoothed with its neighbours': the columns decoded reach one
    // block of the widest sampling beyond the part on each side, so that its edge columns have
    // the neighbours the whole decode gives them. libjpeg widens them to whole blocks.
    const int margin = info.max_h_samp_factor * DCTSIZE;
    const int from = std::max(0, part.left() - margin);
    JDIMENSION left = JDIMENSION(from);
    JDIMENSION columns = JDIMENSION(std::min(width, part.right() + 1 + margin) - from);
    jpeg_crop_scanline(&info, &left, &columns);
    if (int(left) > part.left() || int(left + columns) <= part.right())
        return false;
    if (part.top() > 0 && jpeg_skip_scanlines(&info, JDIMENSION(part.top())) != JDIMENSION(part.top()))
        return false;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               columns * 3, 1);
    const size_t rowBytes = size_t(part.width()) * 3;
    const size_t skipped = size_t(part.left() - int(left)) * 3;
    for (int y = 0; y < part.height(); ++y) {
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            return false;
        std::memcpy(out + size_t(y) * rowBytes, row[0] + skipped, rowBytes);
    }
    jpeg_abort_decompress(&info);
    return true;
}

int Orientation(const JpegHeader::SInfo& info)
{
    return info.Orientation >= 1 && info.Orientation <= 8 ? info.Orientation : 1;
}

// The header of the photo in file (read under the caller's hold), when it is a colour photo that
// shows upright at that size.
bool HeaderFits(const QByteArray& file, QSize upright, JpegHeader::SInfo& info)
{
    return !file.isEmpty() && JpegHeader::ReadBytes(PhotoSnapshot::Of(file)->Bytes, info) && info.Components == 3
           && UprightPhoto::ShownSize(QSize(info.Width, info.Height), Orientation(info)) == upright;
}

// Rows of a part from which its two halves are decoded side by side: the decoder of the lower
// half reads (without transforming) the upper half's rows again to reach its own, which costs
// less than transforming them.
constexpr int SplitFromRows = 512;

// part of the stored picture (of that size) as RGB rows into out, as DecodePart gives them.
bool DecodeRows(const QByteArray& file, QSize size, const QRect& part, unsigned char* out)
{
    auto decode = [&](const QRect& rows, unsigned char* to) {
        auto decoder = std::make_unique<SDecoder>();
        return OpenHeader(*decoder, file, size) && DecodePart(*decoder, rows, to);
    };
    if (part.height() < SplitFromRows)
        return decode(part, out);
    const int upper = part.height() / 2;
    const QRect top(part.left(), part.top(), part.width(), upper);
    const QRect bottom(part.left(), part.top() + upper, part.width(), part.height() - upper);
    unsigned char* const bottomOut = out + size_t(upper) * size_t(part.width()) * 3;
    // The same bytes on both threads; without a thread to be had, one after the other.
    std::future<bool> lower = std::async(std::launch::async | std::launch::deferred, [&, kept = PhotoSnapshot::Kept()] {
        const PhotoSnapshot::CHold hold(kept);
        return decode(bottom, bottomOut);
    });
    const bool upperDone = decode(top, out);
    return lower.get() && upperDone;
}

} // namespace

namespace JpegRegion {

QRect StoredArea(const QRect& area, QSize stored, int orientation)
{
    const int w = stored.width(), h = stored.height();
    // Where the upright pixel (x, y) lies in the stored picture, as UprightPhoto::Turn moves it.
    auto storedAt = [&](int x, int y) -> QPoint {
        switch (orientation) {
        case 2: return {w - 1 - x, y};
        case 3: return {w - 1 - x, h - 1 - y};
        case 4: return {x, h - 1 - y};
        case 5: return {y, x};
        case 6: return {y, h - 1 - x};
        case 7: return {w - 1 - y, h - 1 - x};
        case 8: return {w - 1 - y, x};
        default: return {x, y};
        }
    };
    const QPoint a = storedAt(area.left(), area.top());
    const QPoint b = storedAt(area.right(), area.bottom());
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

bool Decodable(const QByteArray& file, QSize upright)
{
    // The header and the decoder read one version of the file.
    const PhotoSnapshot::CHold hold;
    JpegHeader::SInfo info;
    SDecoder decoder;
    return HeaderFits(file, upright, info) && OpenHeader(decoder, file, QSize(info.Width, info.Height));
}

bool Read(const QByteArray& file, QSize upright, const QRect& area, Magick::Image& out)
{
    CDecodedArea decoded;
    return decoded.Decode(file, upright, area) && decoded.Picture(area, out);
}

CDecodedArea::CDecodedArea() : samples(nullptr, PixelMemory::Release) {}

CDecodedArea::~CDecodedArea() = default;

bool CDecodedArea::Decode(const QByteArray& file, QSize upright, const QRect& wanted)
{
    samples.reset();
    const PhotoSnapshot::CHold hold;
    JpegHeader::SInfo info;
    if (wanted.isEmpty() || !QRect(QPoint(0, 0), upright).contains(wanted) || !HeaderFits(file, upright, info))
        return false;
    const QSize size(info.Width, info.Height);
    const int turn = Orientation(info);
    const QRect part = StoredArea(wanted, size, turn);
    // A block of the pixel memory, reused from part to part.
    decltype(samples) rgb(static_cast<unsigned char*>(PixelMemory::Acquire(qint64(part.width()) * part.height() * 3)),
                          PixelMemory::Release);
    if (!rgb || !DecodeRows(file, size, part, rgb.get()))
        return false;
    samples = std::move(rgb);
    area = wanted;
    stored = part;
    storedSize = size;
    orientation = turn;
    return true;
}

bool CDecodedArea::Picture(const QRect& part, Magick::Image& out) const
{
    if (!samples || part.isEmpty() || !area.contains(part))
        return false;
    const QRect rows = StoredArea(part, storedSize, orientation).translated(-stored.topLeft());
    const qsizetype rowBytes = qsizetype(stored.width()) * 3;
    const unsigned char* first = samples.get() + rows.y() * rowBytes + qsizetype(rows.x()) * 3;
    // Rows as wide as the area decoded lie one after the other; narrower ones are gathered first.
    std::unique_ptr<unsigned char, void (*)(void*)> gathered(nullptr, PixelMemory::Release);
    if (rows.width() != stored.width()) {
        const qsizetype partRow = qsizetype(rows.width()) * 3;
        gathered.reset(static_cast<unsigned char*>(PixelMemory::Acquire(partRow * rows.height())));
        if (!gathered)
            return false;
        for (int y = 0; y < rows.height(); ++y)
            std::memcpy(gathered.get() + y * partRow, first + y * rowBytes, size_t(partRow));
        first = gathered.get();
    }
    try {
        Magick::Image piece;
        piece.read(size_t(rows.width()), size_t(rows.height()), "RGB", MagickCore::CharPixel, first);
        UprightPhoto::Turn(piece, orientation);
        out = piece;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace JpegRegion

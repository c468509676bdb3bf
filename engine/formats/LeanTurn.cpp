#include "engine/formats/LeanTurn.h"

#include "engine/memory/HeapTrim.h"
#include "engine/memory/PixelMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

using MagickCore::PixelPacket;
using MagickCore::Quantum;
const Quantum opaque = OpaqueOpacity;

struct ExceptionDeleter
{
    void operator()(MagickCore::ExceptionInfo* e) const { MagickCore::DestroyExceptionInfo(e); }
};

// The copy's memory, mapped by itself so that releasing it hands it straight back to the
// system (a block freed into the heap would stay resident through the next filters).
class Mapped
{
public:
    explicit Mapped(size_t bytes) : size(bytes)
    {
        void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return;
        // Huge pages where offered: fewer page faults, as for the pixel buffers.
        madvise(block, size, MADV_HUGEPAGE);
        data = static_cast<Quantum*>(block);
    }
    ~Mapped() { Release(); }
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    Quantum* Data() const { return data; }
    void Release()
    {
        if (data != nullptr)
            munmap(data, size);
        data = nullptr;
    }

private:
    size_t size = 0;
    Quantum* data = nullptr;
};

// Whether the photo's pixels can be released and rebuilt from three samples a pixel without
// any change: plain RGB held in memory, nothing watching the progress.
bool Suitable(const MagickCore::Image* image)
{
    return image->columns > 0 && image->rows > 0 && image->storage_class == MagickCore::DirectClass
        && image->colorspace != MagickCore::CMYKColorspace && image->matte == MagickCore::MagickFalse
        && image->progress_monitor == nullptr
        && MagickCore::GetImagePixelCacheType(image) == MagickCore::MemoryCache;
}

// Whether the photo's pixels can be moved about in place: held in memory as one block, no
// colour map or black channel beside them, nothing watching the progress.
bool MovableInPlace(const MagickCore::Image* image)
{
    return image->columns > 0 && image->rows > 0 && image->storage_class == MagickCore::DirectClass
        && image->colorspace != MagickCore::CMYKColorspace && image->progress_monitor == nullptr
        && MagickCore::GetImagePixelCacheType(image) == MagickCore::MemoryCache;
}

// Orientations 2 to 4 (mirror, half turn, upside-down mirror) on the photo's own pixels, with
// the page ImageMagick's flop, rotate and flip give it.
bool MirrorInPlace(MagickCore::Image* photo, int orientation, MagickCore::ExceptionInfo* exception)
{
    const size_t w = photo->columns;
    const size_t h = photo->rows;
    PixelPacket* pixels = MagickCore::GetAuthenticPixels(photo, 0, 0, w, h, exception);
    if (pixels == nullptr)
        return false;
    switch (orientation) {
    case 2:
        for (size_t y = 0; y < h; ++y)
            std::reverse(pixels + y * w, pixels + (y + 1) * w);
        break;
    case 3:
        std::reverse(pixels, pixels + w * h);
        break;
    default:
        for (size_t y = 0; y < h / 2; ++y)
            std::swap_ranges(pixels + y * w, pixels + (y + 1) * w, pixels + (h - 1 - y) * w);
        break;
    }
    // A region of a memory cache is the cache itself: the sync only marks the image changed.
    (void)MagickCore::SyncAuthenticPixels(photo, exception);
    MagickCore::RectangleInfo& page = photo->page;
    if (orientation != 4 && page.width != 0)
        page.x = ssize_t(page.width) - ssize_t(w) - page.x;
    if (orientation != 2 && page.height != 0)
        page.y = ssize_t(page.height) - ssize_t(h) - page.y;
    photo->orientation = MagickCore::TopLeftOrientation;
    return true;
}

// Copies the w × h photo into `turned` (red, green, blue a pixel, rows of the turned image).
// Pixel (x, y) of the turned image comes from column sx(y) and row sy(x) of the photo.
// False when a pixel is not opaque: the turned image could not give it back.
bool CopyTurned(const PixelPacket* photo, size_t w, size_t h, int orientation, Quantum* turned)
{
    const size_t width = h;     // of the turned image
    const size_t height = w;
    const bool columnFromRow = orientation == 5 || orientation == 6;   // sx = y, else w-1-y
    const bool rowFromColumn = orientation == 5 || orientation == 8;   // sy = x, else h-1-x
    // Blocks keep both the photo's rows and the copy's rows in the processor's cache.
    constexpr size_t block = 64;
    for (size_t y0 = 0; y0 < height; y0 += block) {
        const size_t y1 = std::min(y0 + block, height);
        for (size_t x0 = 0; x0 < width; x0 += block) {
            const size_t x1 = std::min(x0 + block, width);
            for (size_t x = x0; x < x1; ++x) {
                const PixelPacket* row = photo + (rowFromColumn ? x : h - 1 - x) * w;
                Quantum* out = turned + 3 * (y0 * width + x);
                for (size_t y = y0; y < y1; ++y, out += 3 * width) {
                    const PixelPacket& p = row[columnFromRow ? y : w - 1 - y];
                    if (p.opacity != opaque)
                        return false;
                    out[0] = p.red;
                    out[1] = p.green;
                    out[2] = p.blue;
                }
            }
        }
    }
    return true;
}

// The page ImageMagick gives the turned image: RotateImage keeps the photo's page,
// TransposeImage and TransverseImage the one CloneImage scaled for the swapped size.
MagickCore::RectangleInfo TurnedPage(const MagickCore::Image* photo,
                                     const MagickCore::Image* turned, int orientation)
{
    MagickCore::RectangleInfo page = (orientation == 6 || orientation == 8) ? photo->page : turned->page;
    std::swap(page.width, page.height);
    std::swap(page.x, page.y);
    const bool mirrorX = orientation == 6 || orientation == 7;
    const bool mirrorY = orientation == 7 || orientation == 8;
    if (mirrorX && page.width != 0)
        page.x = ssize_t(page.width) - ssize_t(turned->columns) - page.x;
    if (mirrorY && page.height != 0)
        page.y = ssize_t(page.height) - ssize_t(turned->rows) - page.y;
    return page;
}

}

int LeanTurn::Orientation(const Magick::Image& image)
{
    const int orientation = int(image.orientation());
    if (orientation != int(Magick::UndefinedOrientation))
        return orientation;
    // Some readers leave the field undefined but keep the EXIF tag as an attribute.
    const std::string tag = image.attribute("exif:Orientation");
    return tag.empty() ? 0 : std::atoi(tag.c_str());
}

bool LeanTurn::AutoRotate(Magick::Image& image)
{
    MagickCore::Image* turnedImage = nullptr;
    try {
        const int orientation = Orientation(image);
        if (orientation < 2 || orientation > 8 || !image.isValid())
            return false;
        MagickCore::Image* photo = image.image();
        const bool inPlace = orientation < 5;
        if (inPlace ? !MovableInPlace(photo) : !Suitable(photo))
            return false;
        // Released pixels must really go: a shared image gets a copy of its own here, which
        // tells that another holder keeps the pixels.
        image.modifyImage();
        if (image.image() != photo)
            return false;
        if (inPlace) {
            std::unique_ptr<MagickCore::ExceptionInfo, ExceptionDeleter> exception(
                MagickCore::AcquireExceptionInfo());
            return MirrorInPlace(photo, orientation, exception.get());
        }

        const size_t w = photo->columns;
        const size_t h = photo->rows;
        if (w > SIZE_MAX / 3 / sizeof(Quantum) / h)
            return false;
        std::unique_ptr<MagickCore::ExceptionInfo, ExceptionDeleter> exception(
            MagickCore::AcquireExceptionInfo());
        const PixelPacket* pixels = MagickCore::GetVirtualPixels(photo, 0, 0, w, h, exception.get());
        if (pixels == nullptr)
            return false;
        Mapped turned(3 * w * h * sizeof(Quantum));
        if (turned.Data() == nullptr || !CopyTurned(pixels, w, h, orientation, turned.Data()))
            return false;

        // The turned image as ImageMagick's turns make it: a clone with the sizes swapped
        // (properties, profiles and options copied), the photo's type, the turned page.
        turnedImage = MagickCore::CloneImage(photo, h, w, MagickCore::MagickTrue, exception.get());
        if (turnedImage == nullptr)
            return false;
        if (MagickCore::GetImagePixelCacheType(turnedImage) != MagickCore::MemoryCache) {
            MagickCore::DestroyImage(turnedImage);
            return false;
        }
        // Its memory is reserved and addressed now; pages are only taken as they are written.
        PixelPacket* target = MagickCore::QueueAuthenticPixels(turnedImage, 0, 0, h, w, exception.get());
        if (target == nullptr) {
            MagickCore::DestroyImage(turnedImage);
            return false;
        }
        turnedImage->type = photo->type;
        turnedImage->page = TurnedPage(photo, turnedImage, orientation);
        turnedImage->orientation = MagickCore::TopLeftOrientation;

        // Releases the photo (its only holder), keeping the options, as a Magick++ turn does.
        image.replaceImage(turnedImage);
        turnedImage = nullptr;
        // A photo below the allocator's mapping threshold goes back to its heap, still
        // resident; hand those pages to the system before the turned image takes its own. A
        // larger one was unmapped (or kept for the next photo): a trim would give nothing back
        // and hold every thread's heap, the window's too, while it looked.
        if (qint64(w) * qint64(h) * qint64(sizeof(PixelPacket)) < PixelMemory::MappedFromBytes)
            HeapTrim::TrimNow();

        // Nothing below can fail: plain writes into memory that is already the image's.
        const Quantum* in = turned.Data();
        for (size_t i = 0, n = w * h; i < n; ++i, in += 3) {
            target[i].red = in[0];
            target[i].green = in[1];
            target[i].blue = in[2];
            target[i].opacity = opaque;
        }
        turned.Release();
        // A region of a memory cache is the cache itself: the sync only marks the image changed.
        (void)MagickCore::SyncAuthenticPixels(image.image(), exception.get());
        return true;
    } catch (...) {
        if (turnedImage != nullptr)
            MagickCore::DestroyImage(turnedImage);
        return false;
    }
}

#include "engine/formats/UprightPhoto.h"

#include <libexif/exif-data.h>

#include <cstdlib>
#include <cstring>

bool UprightPhoto::SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize UprightPhoto::ShownSize(const QSize& stored, int orientation)
{
    return SwapsSides(orientation) ? stored.transposed() : stored;
}

bool UprightPhoto::Turn(Magick::Image& image, int orientation)
{
    switch (orientation) {
    case 2:
        image.flop();
        break;
    case 3:
        image.rotate(180);
        break;
    case 4:
        image.flip();
        break;
    case 5:
        image.transpose();
        break;
    case 6:
        image.rotate(90);
        break;
    case 7:
        image.transverse();
        break;
    case 8:
        image.rotate(270);
        break;
    default:
        return false;
    }
    image.orientation(Magick::TopLeftOrientation);
    return true;
}

void UprightPhoto::TurnExifThumbnail(Magick::Image& image, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return;
    Magick::Blob block;
    try {
        block = image.profile("EXIF");
    } catch (const std::exception&) {
        return;
    }
    if (block.length() == 0)
        return;
    ExifData* exif = exif_data_new_from_data(static_cast<const unsigned char*>(block.data()),
                                             unsigned(block.length()));
    if (!exif)
        return;
    // Keep what the camera wrote as it is; only the thumbnail changes.
    exif_data_unset_option(exif, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    bool changed = false;
    if (exif->data && exif->size > 2 && exif->data[0] == 0xFF && exif->data[1] == 0xD8) {
        try {
            Magick::Image thumbnail;
            thumbnail.quiet(true);
            thumbnail.magick("JPEG");   // the coder is fixed; the bytes never choose one
            thumbnail.read(Magick::Blob(exif->data, exif->size));
            Turn(thumbnail, orientation);
            thumbnail.strip();
            Magick::Blob turned;
            thumbnail.magick("JPEG");
            thumbnail.write(&turned);
            // libexif frees the thumbnail with free() (its default allocator).
            auto* bytes = static_cast<unsigned char*>(std::malloc(turned.length()));
            if (bytes && turned.length() > 0) {
                std::memcpy(bytes, turned.data(), turned.length());
                std::free(exif->data);
                exif->data = bytes;
                exif->size = unsigned(turned.length());
                changed = true;
            } else {
                std::free(bytes);
            }
        } catch (const std::exception&) {
        }
    }
    unsigned char* saved = nullptr;
    unsigned int length = 0;
    if (changed)
        exif_data_save_data(exif, &saved, &length);
    exif_data_unref(exif);
    if (saved && length > 0) {
        try {
            image.profile("EXIF", Magick::Blob(saved, length));
        } catch (const std::exception&) {
        }
    }
    std::free(saved);
}

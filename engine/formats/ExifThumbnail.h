#pragma once
#include <QString>
#include <cstdint>

struct _ExifData;

// The small picture a camera embeds in a JPEG's EXIF block, read without decoding the
// photo. The thumbnail threads use one reader at a time, under their shared mutex.
class CExifThumbReader
{
public:
    CExifThumbReader();
    ~CExifThumbReader();
    CExifThumbReader(const CExifThumbReader&) = delete;
    CExifThumbReader& operator=(const CExifThumbReader&) = delete;

    // Reads the JPEG's metadata and measures the embedded thumbnail. True when there is one.
    bool Load(const QString& path);

    // Byte length of the embedded thumbnail; 0 when there is none.
    uint32_t GetThumbnailSize() const;
    // Its bytes (a JPEG); an empty string when there is none. Valid while the reader lives.
    const uint8_t* GetThumbnailData() const;

    // Pixel size of the thumbnail, both 0 until Load measured one.
    int32_t width = 0;
    int32_t height = 0;
    // The photo's EXIF orientation as its read takes it (the thumbnail is stored as the photo
    // is); 0 when none.
    int32_t orientation = 0;

private:
    void Clear();

    _ExifData* exif = nullptr;
};

#pragma once
#include <QString>
#include <cstdint>

// The output format options. CUserProfile holds them once (they are its base), and snapshots
// and scripts copy them whole.
struct SFormatOptions
{
    int32_t Quality = 88;
    int32_t FileSize = 100;       // kilobytes, used when FixedSize is on
    bool FixedSize = false;
    int32_t PNGComp = 1;
    int32_t Interlaced = 0;       // 0 none, 1 line, 2 plane, 3 partition
    int32_t JpegType = 1;         // 0 grey, 1 true colour, 2 CMYK, 3 custom ICC
    int32_t TiffType = 2;         // 0 bilevel, 1 palette, 2 true colour, 3 with alpha, 4 CMYK, 5 custom ICC
    int32_t TiffAlg = 0;          // 0 LZW, 1 RLE, 2 Zip, 3 JPEG, 4 Fax, 5 Group 4, 6 none
    int32_t PdfAlg = 0;           // 0 JPEG, 1 LZW, 2 RLE, 3 Zip
    QString CustomProfile;
    QString DefaultFormat = QStringLiteral("JPG");
};

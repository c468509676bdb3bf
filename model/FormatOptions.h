#pragma once
#include <QString>
#include <cstdint>

class CUserProfile;

// The output format options of CUserProfile, held together wherever the project settings are
// staged or recorded apart from the profile.
struct SFormatOptions
{
    int32_t Quality = 0;
    int32_t FileSize = 0;
    bool FixedSize = false;
    int32_t PNGComp = 0;
    int32_t Interlaced = 0;
    int32_t JpegType = 0;
    int32_t TiffType = 0;
    int32_t TiffAlg = 0;
    int32_t PdfAlg = 0;
    QString CustomProfile;
    QString DefaultFormat;

    void TakeFrom(const CUserProfile& profile);
    void GiveTo(CUserProfile& profile) const;
};

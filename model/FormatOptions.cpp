#include "model/FormatOptions.h"

#include "model/UserProfile.h"

void SFormatOptions::TakeFrom(const CUserProfile& profile)
{
    Quality = profile.Quality;
    FileSize = profile.FileSize;
    FixedSize = profile.FixedSize;
    PNGComp = profile.PNGComp;
    Interlaced = profile.Interlaced;
    JpegType = profile.JpegType;
    TiffType = profile.TiffType;
    TiffAlg = profile.TiffAlg;
    PdfAlg = profile.PdfAlg;
    CustomProfile = profile.CustomProfile;
    DefaultFormat = profile.DefaultFormat;
}

void SFormatOptions::GiveTo(CUserProfile& profile) const
{
    profile.Quality = Quality;
    profile.FileSize = FileSize;
    profile.FixedSize = FixedSize;
    profile.PNGComp = PNGComp;
    profile.Interlaced = Interlaced;
    profile.JpegType = JpegType;
    profile.TiffType = TiffType;
    profile.TiffAlg = TiffAlg;
    profile.PdfAlg = PdfAlg;
    profile.CustomProfile = CustomProfile;
    profile.DefaultFormat = DefaultFormat;
}

#include "model/ScriptContents.h"

void SScriptContents::TakeSettings(const CUserProfile& profile)
{
    Step1 = profile.Step1;
    Step2 = profile.Step2;
    Output = profile.Output;
    Monitor = profile.Monitor;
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
    Silent = profile.Silent;
    MonitorMode = profile.MonitorMode;
}

void SScriptContents::GiveSettings(CUserProfile& profile) const
{
    profile.Step1 = Step1;
    profile.Step2 = Step2;
    profile.Output = Output;
    profile.Monitor = Monitor;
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
    profile.Silent = Silent;
    profile.MonitorMode = MonitorMode;
}

#pragma once
#include "model/FilterRecord.h"

// Named views of the stored records of the simpler filters. Read copies the values out of a
// record unchanged; Write puts them back at the same places and leaves every other value,
// text and the counts as they are, so a record read and written again is the same record.
// The places below are the ones the filter description (model/FilterDescription) lists.

namespace BorderPlace { enum : int { Top, Bottom, Left, Right, Unit, Colour, Uniform, Count }; }
struct SBorderValues
{
    double Top = 0, Bottom = 0, Left = 0, Right = 0;
    double Unit = 0;      // 1 percent of the photo side, otherwise pixels
    double Colour = 0;
    double Uniform = 0;   // one number for all four sides
    static SBorderValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace ShadowPlace { enum : int { Transparency, Sigma, Colour, WhiteBackground, Count }; }
struct SShadowValues
{
    double Transparency = 0;   // ImageMagick's shadow percentage
    double Sigma = 0;     // blur in pixels
    double Colour = 0;
    double WhiteBackground = 0;
    static SShadowValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace RaisePlace { enum : int { Border, Raised, Count }; }
struct SRaiseValues
{
    double Border = 0;
    double Raised = 0;    // 1 raise, 0 lower
    static SRaiseValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace CropPlace { enum : int { Left, Top, Width, Height, Unit, Count }; }
struct SCropValues
{
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double Unit = 0;      // 1 percent of the photo side, otherwise pixels
    static SCropValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace ResizePlace { enum : int { Width, Height, KeepAspect, Mode, Unit, NoUpscale, Count }; }
struct SResizeValues
{
    double Width = 0, Height = 0;
    double KeepAspect = 0;
    double Mode = 0;      // width & height, fixed width, fixed height, fixed width & height
    double Unit = 0;      // 1 percent of the photo side, otherwise pixels
    double NoUpscale = 0;
    static SResizeValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace RotatePlace { enum : int { Degrees, Condition, Count }; }
struct SRotateValues
{
    double Degrees = 0;
    double Condition = 0; // all photos, only portrait, only landscape
    static SRotateValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace MaskPlace {
enum : int { TurnForPortrait, Transparency, Count };
enum : int { LandscapeFile, PortraitFile, TextCount };
}
struct SMaskValues
{
    double TurnForPortrait = 0; // 1: the landscape mask turned for portraits too
    double Transparency = 0;         // percent
    QString LandscapeFile;
    QString PortraitFile;
    static SMaskValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

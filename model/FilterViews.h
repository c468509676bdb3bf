#pragma once
#include "model/FilterRecord.h"

// Named views of the stored records of the filters. Read copies the values out of a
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

namespace TextPlace {
enum : int {
    Alignment, Placement, OffsetX, OffsetY, Rotation, LineSpacing, Tile, TileSpacingX, TileSpacingY,
    FontSize, Bold, Italic, Underline, StrikeOut, Colour, Texture, Transparency, Blur,
    Outline, OutlineColour, OutlineTransparency, OutlineWidth,
    Box, BoxColour, BoxTransparency, BoxMargin,
    Shadow, ShadowColour, ShadowTransparency, ShadowDistance, ShadowAngle, ShadowBlur, Count
};
enum : int { Text, FontFamily, TexturePath, TextCount };
}
struct STextValues
{
    double Alignment = 0;     // 0 left, 1 centre, 2 right
    double Placement = 0;     // 3 × 3 grid: 0 top-left … 8 bottom-right
    double OffsetX = 0, OffsetY = 0;   // pixels inward from the anchored edges
    double Rotation = 0;
    double LineSpacing = 0;   // pixels added between lines
    double Tile = 0;
    double TileSpacingX = 0, TileSpacingY = 0;   // percent of the room the tiles leave free
    double FontSize = 0;
    double Bold = 0, Italic = 0, Underline = 0, StrikeOut = 0;
    double Colour = 0;
    double Texture = 0;       // letters filled with the picture of TexturePath
    double Transparency = 0;
    double Blur = 0;
    double Outline = 0, OutlineColour = 0, OutlineTransparency = 0, OutlineWidth = 0;
    double Box = 0, BoxColour = 0, BoxTransparency = 0;
    double BoxMargin = 0;     // percent of the text block
    double Shadow = 0, ShadowColour = 0, ShadowTransparency = 0;
    double ShadowDistance = 0;   // percent of a tenth of the text picture
    double ShadowAngle = 0, ShadowBlur = 0;
    QString Text;             // with its keywords, lines split by newlines
    QString FontFamily;
    QString TexturePath;
    static STextValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

namespace LogoPlace {
enum : int {
    Placement, OffsetX, OffsetY, Tile, TileSpacingX, TileSpacingY, Scale, Rotation, Transparency,
    Blur, Outline, OutlineColour, OutlineTransparency, OutlineWidth,
    Shadow, ShadowColour, ShadowTransparency, ShadowDistance, ShadowAngle, ShadowBlur, Count
};
enum : int { File, TextCount };
}
struct SLogoValues
{
    double Placement = 0;     // 3 × 3 grid: 0 top-left … 8 bottom-right
    double OffsetX = 0, OffsetY = 0;   // pixels inward from the anchored edges
    double Tile = 0;
    double TileSpacingX = 0, TileSpacingY = 0;   // percent of the room the tiles leave free
    double Scale = 0;         // percent of the logo picture's own size
    double Rotation = 0;
    double Transparency = 0;
    double Blur = 0;
    double Outline = 0, OutlineColour = 0, OutlineTransparency = 0, OutlineWidth = 0;
    double Shadow = 0, ShadowColour = 0, ShadowTransparency = 0;
    double ShadowDistance = 0;   // percent of a tenth of the logo picture
    double ShadowAngle = 0, ShadowBlur = 0;
    QString File;
    static SLogoValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

// What text and logo share, for the code that places, tiles, turns and sizes either mark:
// Size is the text's font size or the logo's scale. Read and Write follow the record's
// filter id (text or logo).
struct SMarkValues
{
    double Placement = 0;
    double OffsetX = 0, OffsetY = 0;
    double Tile = 0;
    double TileSpacingX = 0, TileSpacingY = 0;
    double Rotation = 0;
    double Size = 0;
    static SMarkValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

// The four frames share one view. The shape frame alone keeps the blurred-edges choice, at
// place 2, which moves the two flags after it one place on; Read and Write follow the record's
// filter id.
namespace FramePlace {
enum : int { Style, BackgroundColour };
enum : int { ShapeEdges = 2, ShapeTransparentBackground, ShapeRandomStyle, ShapeCount };
enum : int { TransparentBackground = 2, RandomStyle, Count };
}
struct SFrameValues
{
    double Style = 0;
    double BackgroundColour = 0;
    double Edges = 0;         // shape frame only: 1 the shape's blurred edges
    double TransparentBackground = 0;
    double RandomStyle = 0;   // a style drawn anew for every photo
    static SFrameValues Read(const SFilterRecord& record);
    void Write(SFilterRecord& record) const;
};

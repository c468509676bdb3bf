#pragma once
#include <QString>

// The frame styles installed under "Data/Frames/": how many each filter offers, the file of
// each style and, for the picture and vintage frames, the share of the frame's width and height
// that the photo's window takes (for a landscape frame). Header-only: the data generator uses it
// too, so the pictures and the filters cannot disagree.
namespace FrameStyles {

enum class EKind { Shape, Grunge, Picture, Vintage };

struct SWindowRatio
{
    double Width;
    double Height;
};

constexpr int ShapeCount = 6;
constexpr int GrungeCount = 6;
constexpr int PictureCount = 4;
constexpr int VintageCount = 9;

constexpr SWindowRatio PictureRatios[PictureCount] = {
    {0.72, 0.62}, {0.76, 0.63}, {0.94, 0.91}, {0.86, 0.82}};

constexpr SWindowRatio VintageRatios[VintageCount] = {
    {0.88, 0.80}, {0.72, 0.66}, {0.73, 0.71}, {0.86, 0.62}, {0.92, 0.89},
    {0.67, 0.62}, {0.76, 0.59}, {0.86, 0.71}, {0.85, 0.63}};

inline int StyleCount(EKind kind)
{
    switch (kind) {
    case EKind::Shape: return ShapeCount;
    case EKind::Grunge: return GrungeCount;
    case EKind::Picture: return PictureCount;
    case EKind::Vintage: return VintageCount;
    }
    return 0;
}

// File name of a style (0-based) below the frames folder, e.g. "ShapeFrame3b.jpg".
inline QString FileName(EKind kind, int style, bool blurred = false)
{
    const QString n = QString::number(style + 1);
    switch (kind) {
    case EKind::Shape:
        return QStringLiteral("ShapeFrame") + n + (blurred ? QStringLiteral("b.jpg") : QStringLiteral(".jpg"));
    case EKind::Grunge: return QStringLiteral("GrungeFrame") + n + QStringLiteral(".jpg");
    case EKind::Picture: return QStringLiteral("PictureFrame") + n + QStringLiteral(".gif");
    case EKind::Vintage: return QStringLiteral("VintageFrame") + n + QStringLiteral(".gif");
    }
    return QString();
}

}

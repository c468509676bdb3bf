#pragma once
#include <QString>
#include <cstdint>

// What the engine learns about one photo.
struct SImageProperties
{
    QString Artist;
    QString Copyright;
    QString DateTime;       // EXIF form "YYYY:MM:DD HH:MM:SS"
    int64_t Width = 0;
    int64_t Height = 0;
    bool HasAlpha = false;
    int32_t ColorSpace = 0;
    double XResolution = 0;
    double YResolution = 0;
    int32_t ResolutionUnit = 0;
    int32_t Orientation = 0;
    QString Make;
    QString Model;
    QString FNumber;
    QString Exposure;
    QString ISO;
    QString FocalLength;
    QString Flash;
    QString Position;
    QString Latitude;
    QString Longitude;
    QString Altitude;
};

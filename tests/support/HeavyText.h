#pragma once
// A heavy text watermark for the tests and benchmarks: the widest outline its page offers, a
// line spacing of 1000 pixels, the strongest blur and shadow (the box is off: its margin of up
// to 500 % multiplies the picture's size).
#include "engine/marks/OverlayGeometry.h"
#include "model/FilterRecord.h"

#include <QString>

inline SFilterRecord HeavyTextRecord(const QString& text, int fontSize, int rotation)
{
    SFilterRecord r;
    r.Id = FilterId::Text;
    r.Active = true;
    r.ValueCount = 32;
    r.TextCount = 3;
    r.Texts[0] = text;
    r.Texts[1] = QStringLiteral("Arial");
    double* v = r.Values;
    v[1] = 8;
    v[3] = 100;
    v[4] = rotation;
    v[5] = 1000;
    v[9] = fontSize;
    v[14] = 4282568191.0;
    v[16] = 20;
    v[17] = 10;
    v[18] = 1;
    v[19] = 4278190080.0;
    v[20] = 10;
    v[21] = OverlayGeometry::OfferedTextOutlineWidth;
    v[22] = 0;
    v[23] = 4294967295.0;
    v[24] = 50;
    v[25] = 500;
    v[26] = 1;
    v[27] = 4278190080.0;
    v[28] = 50;
    v[29] = 99;
    v[30] = 315;
    v[31] = 10;
    return r;
}

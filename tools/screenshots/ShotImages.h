#pragma once
#include "gui/ImageCache.h"
#include "model/FilterRecord.h"
#include "model/HardwareProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QColor>
#include <QString>

// The image cache as the main window sets it up: the light theme, and double-size images on a
// high-density screen.
inline void PrepareImageCache()
{
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetHighDpi(CHardwareProfile::GetInstance()->IsHiDPI());
    cache->SetTheme(0);
}

// One of the project's test photos (tests/data), found from the build's bin folder upward.
inline QString TestPhoto(const QString& relative)
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        const QString candidate = dir.filePath(QStringLiteral("tests/data/") + relative);
        if (QFileInfo::exists(candidate))
            return candidate;
        dir.cdUp();
    }
    return QString();
}

// A white, bold copyright line at the bottom right, as a photographer sets one up.
inline SFilterRecord SampleTextWatermark()
{
    SFilterRecord text;
    text.Id = FilterId::Text;
    text.Active = true;
    text.ValueCount = uint8_t(SFilterRecord::MaxValues);
    text.TextCount = 2;
    text.Values[1] = 8;      // bottom right
    text.Values[2] = 60;
    text.Values[3] = 50;
    text.Values[9] = 24;
    text.Values[10] = 1;     // bold
    text.Values[14] = double(qRgb(255, 255, 255));
    text.Values[16] = 15;
    text.Texts[0] = QStringLiteral("\u00A9 Glimmerset 2026");
    text.Texts[1] = QStringLiteral("Arial");
    return text;
}

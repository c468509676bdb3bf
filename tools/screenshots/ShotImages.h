#pragma once
#include "gui/ImageCache.h"
#include "model/HardwareProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

#pragma once
#include "gui/ImageCache.h"
#include "model/HardwareProfile.h"

// The image cache as the main window sets it up: the light theme, and double-size images on a
// high-density screen.
inline void PrepareImageCache()
{
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetHighDpi(CHardwareProfile::GetInstance()->IsHiDPI());
    cache->SetTheme(0);
}

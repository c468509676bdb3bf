#include "engine/ImageFilters.h"

bool CImageFilters::ApplyWatermark() { return false; }

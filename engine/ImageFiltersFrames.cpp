#include "engine/ImageFilters.h"

void CImageFilters::ApplyShapeFrame() {}
void CImageFilters::ApplyGrungeFrame() {}
void CImageFilters::ApplyPictureFrame() {}
void CImageFilters::ApplyVintageFrame() {}

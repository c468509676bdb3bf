#include "engine/ImageFilters.h"

CImageFilters::CImageFilters() = default;
CImageFilters::~CImageFilters() = default;

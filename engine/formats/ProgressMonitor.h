#pragma once
#include "engine/formats/ProgressStatus.h"

#include <Magick++.h>

namespace ProgressMonitor {

// Makes reads into target and operations on it report to status, and stop when it asks to.
void Attach(Magick::Image& target, SProgressStatus* status);

}

#pragma once
#include <QImage>

// The sample logo shipped as "Data/Sample.png": the default logo of the logo watermark and the
// default texture of the text watermark, so it is colourful and mostly opaque.
namespace SampleLogo {
QImage Draw();
}

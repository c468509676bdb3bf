#pragma once
#include <QString>

namespace Platform {

// The user's Documents and Pictures folders with "/" separators and no trailing separator.
// They are neither created nor tested for existence.
QString DocumentsFolder();
QString PicturesFolder();

}

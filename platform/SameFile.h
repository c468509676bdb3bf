#pragma once
#include <QString>

namespace Platform {

// True when both paths name the same file: the same device and inode when both exist (this
// sees through symbolic links, hard links and "." or ".." parts), else the same clean
// absolute path when neither exists. A path that exists is never the same as one that doesn't.
bool IsSameFile(const QString& first, const QString& second);

}

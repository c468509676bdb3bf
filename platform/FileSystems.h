#pragma once
#include <QString>

namespace Platform {

// True for a folder of the kernel's own file systems (proc, sys, cgroups, debugging and the
// like): they hold no photos, and their links lead to every other process's folders and to the
// root, so a folder walk never enters them. False for every ordinary, network or removable
// file system, and when the folder cannot be examined (the walk then finds nothing there anyway).
bool IsSpecialFileSystem(const QString& folder);
bool IsSpecialFileSystem(int folderFd);

}

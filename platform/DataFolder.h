#pragma once
#include <QString>

namespace Platform {

// Folder of the running executable, without a trailing separator.
QString ProgramFolder();

// The "Data" folder the program ships with: $GLIMMERSET_DATA when set (tests), else "Data"
// beside the executable, else the installed share folder. No trailing separator.
QString DataFolder();

// A file below the data folder, e.g. DataFile("Frames/frame1.png"). A leading "Data/" or "/"
// is accepted, so the stored "/Data/sRGB.icm" form resolves too.
QString DataFile(const QString& relative);

}

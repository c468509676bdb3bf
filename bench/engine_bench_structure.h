#pragma once
#include <QStringList>

// engine_bench --structure FOLDER [FILE...]: times the structure checks of PNG and TIFF files,
// hostile and real ones of up to 50 MB that it makes in FOLDER once, and any others given.
namespace EngineBenchStructure {

int TimeChecks(const QString& folder, QStringList files);

}

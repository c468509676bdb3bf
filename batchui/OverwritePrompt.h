#pragma once
#include "process/OverwriteAnswer.h"

#include <QString>

#include <functional>

class QWidget;

// Asks the user on the GUI thread whether to overwrite an existing output. path is the
// existing output; after OverwriteRename it holds the new path. Returns an EOverwriteAnswer.
using OverwritePrompt = std::function<int(QWidget* parent, QString& path)>;

#pragma once
#include <QString>

// Shared helpers for the tests: where the project's test files and the build's files are.
namespace TestSupport {
// The project's own test files (tests/data).
QString dataFolder();
// Absolute path of a file under tests/data ("camera/olympus-c3000.jpg"). A missing file fails
// the running test with its path, so the suite never passes without the photos it needs.
QString dataFile(const QString& relative);
// The repository's source folder and the build's bin folder.
QString sourceDir();
QString binDir();
}

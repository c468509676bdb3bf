#pragma once
#include <QString>

// Shared helpers for the tests: where the shared photos and the build's files are.
namespace TestSupport {
// Absolute path of a file under the shared fixtures' photos folder ("jpeg/x.jpg").
QString fixture(const QString& relative);
// True when the shared fixtures are there (a test skips when they are not).
bool haveFixtures();
// The repository's source folder and the build's bin folder.
QString sourceDir();
QString binDir();
}

#pragma once
#include <QString>
#include <QStringList>

// Shared helpers for the tests: where the shared photos and the build's files are.
namespace TestSupport {
// Absolute path of a file under the shared fixtures' photos folder ("jpeg/x.jpg").
QString fixture(const QString& relative);
// True when the shared fixtures are there (a test skips when they are not).
bool haveFixtures();
// The repository's source folder and the build's bin folder.
QString sourceDir();
QString binDir();

// A data folder made inside `folder` for runs that must meet Ghostscript's time limit quickly:
// every entry of the build's data folder is linked, but magick/ holds copies whose Ghostscript
// commands stop after `seconds`. Point GLIMMERSET_DATA at it before ImageMagick starts. Empty
// when the shipped delegates file does not have the form this expects.
QString dataWithGhostscriptLimit(const QString& folder, int seconds);

// Processes whose parent is this process (zombies included), as "pid command" lines.
QStringList childProcesses();
}

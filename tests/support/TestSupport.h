#pragma once
#include <QString>
#include <QStringList>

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

// ImageMagick renders a document with Ghostscript, and when that fails runs it once more: a
// file costs at most this many tries of Ghostscript.
constexpr int GhostscriptTries = 2;
// The time limit of one Ghostscript try in the build's data folder, in seconds; -1 when its
// Ghostscript commands do not all carry the same one.
double shippedGhostscriptTrySeconds();

// A data folder made inside `folder` for runs that must meet Ghostscript's time limit quickly:
// every entry of the build's data folder is linked, but magick/ holds copies whose Ghostscript
// commands give a file at most `seconds` in all (each try gets its share). Point
// GLIMMERSET_DATA at it before ImageMagick starts. Empty when the shipped delegates file does
// not have the form this expects.
QString dataWithGhostscriptLimit(const QString& folder, int seconds);

// Processes whose parent is this process (zombies included), as "pid command" lines.
QStringList childProcesses();
}

#pragma once
#include <QString>

// The program's own ImageMagick set-up. Initialize runs once per process, before any engine
// object touches ImageMagick (main, and every engine test):
//  - MAGICK_CONFIGURE_PATH points at Data/magick, whose policy.xml raises the resource limits
//    to what photos need (with no disk cache) and refuses the coders and paths the program
//    never uses, and whose delegates.xml puts Ghostscript under a time limit;
//  - the area limit is lowered to what this machine's memory holds (PixelLimits);
//  - MAGICK_TEMPORARY_PATH points into the user's private temporary folder;
//  - the PDF, EPS and PS coders, which the system policy switches off, are allowed again for
//    this process only.
namespace MagickSetup {

// Idempotent and thread-safe; later calls return the first call's result. False when
// ImageMagick could not be started at all; a missing policy folder or temporary folder only
// writes a trace line (ImageMagick then runs with the system's own settings).
bool Initialize(const char* argv0 = nullptr);
bool IsInitialized();

// The folder given to ImageMagick as MAGICK_CONFIGURE_PATH; empty when none was found.
QString ConfigFolder();

// True when this process may read and write PDF, EPS and PS (checked after the set-up).
bool GhostscriptCodersAuthorized();
// The text the Ghostscript notice shows when they are not.
QString GhostscriptBlockedMessage();

// ImageMagick's own thread count per operation. A batch with several workers sets 1 so that
// the workers do not oversubscribe the cores; 0 restores the count found at start-up.
// ImageMagick sizes an operation's per-thread buffers by this count when the operation starts
// and frees them by the count at its end: a count raised meanwhile frees buffers that were
// never there. So a raise waits until no CThreadedWork is held; a lowering applies at once
// (an operation under way then keeps a few of its buffers).
void SetThreadLimit(int threads);
int ThreadLimit();

// Held by a thread of the window (a preview render, a thumbnail reader) while it runs
// ImageMagick operations, so that a batch ending meanwhile raises the thread count only
// once they are done.
class CThreadedWork
{
public:
    CThreadedWork();
    ~CThreadedWork();
    CThreadedWork(const CThreadedWork&) = delete;
    CThreadedWork& operator=(const CThreadedWork&) = delete;
};

}

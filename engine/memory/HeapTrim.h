#pragma once

// Handing the heaps' freed pages back to the system without stalling the window.
//
// The C library keeps what a thread frees in that thread's heap; only malloc_trim gives it back,
// and malloc_trim locks every thread's heap in turn (the window's too) while it returns pages.
// Beside a preview's render, which maps and unmaps hundreds of megabytes, a trim held the
// window's heap for a tenth of a second and more (a trim itself takes that long). So background
// readers say here how many photos a burst of theirs read (an add, a screen of thumbnails); a
// burst of a few photos leaves too little to be worth a trim, which would then come at each undo
// that lists the same photos again. A trim runs on a thread of its own, while no preview render
// is at work, right after the last one ends. Any thread.
namespace HeapTrim {

// The fewest photos a burst reads for a trim to follow.
constexpr int ReadsPerTrim = 16;

// A burst of reads photos was read (and their memory freed); returns at once.
void Request(int reads);

// Trims now, on the calling thread, one trim at a time in the process (for a caller that must
// have the pages back before it goes on). Two trims at once only wait on the same heaps' locks,
// and the C library's own set-up, which a first trim may run, is not safe from two threads.
void TrimNow();

// Held while a render allocates and frees large pictures: no trim starts meanwhile.
class CRenderWork
{
public:
    CRenderWork();
    ~CRenderWork();
    CRenderWork(const CRenderWork&) = delete;
    CRenderWork& operator=(const CRenderWork&) = delete;
};

// The trims run so far (for tests and benchmarks).
int TrimsDone();

// How many CRenderWork guards are held now (for tests).
int RenderWorkHeld();

}

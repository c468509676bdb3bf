#pragma once

// A photographer's sequence in the real main window (see preview_bench_sequence.cpp); prints
// one "sample" line per timed action. Makes its own application object.
//
//   preview_bench --sequence PHOTO OTHER_PHOTO REPEAT
int RunPreviewSequence(int argc, char** argv);

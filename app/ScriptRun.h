#pragma once
#include <QString>

// A script given on the command line: loaded, checked and run as one batch without any
// window, after which the program ends by returning the status from main. The process-wide
// singletons are made and destroyed here; the application options are never written back.
namespace ScriptRun {

// Exit status: 1 when the script cannot be loaded or can process nothing it names (nothing
// is run), 2 when its results were not delivered, otherwise 0, whatever the photos' own
// failures (they are reported in the run log). A script that names no photo at all ends
// with 0 and no run log.
//
// *endingSignal is 0, or SIGTERM, SIGINT or SIGHUP when one of them came while the script was
// loaded or run (its log ends with the interrupted line, after where the results wait, unless
// the log was saved before it came): the program must then end by that signal (EndBySignal).
int Run(const QString& path, int* endingSignal);

}

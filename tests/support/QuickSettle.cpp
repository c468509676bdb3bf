// The test programs wait a short settle time for the files they have just written, not the 2 s a
// person's photos get: the same rule, kept quick. Tests of the settle itself set their own times.
#include "support/FileSettling.h"

namespace {

const bool quickSettle = [] {
    FileSettling::QuickSettle();
    return true;
}();

}

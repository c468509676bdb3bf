#pragma once

// Answers to "the output exists, overwrite it?".
enum EOverwriteAnswer : int
{
    OverwriteAbort = 0,    // stop the whole run (also a prompt closed without a button)
    OverwriteYes = 1,      // overwrite this file
    OverwriteYesAll = 2,   // overwrite this and every later existing file of the run
    OverwriteNo = 3,       // skip this photo
    OverwriteNoAll = 4,    // skip this and every later photo whose output exists
    OverwriteRename = 5,   // write this photo under the new path the prompt returns
};

#pragma once

// Gives the run dialog what it shows around a run: the Ghostscript notice and the writer of
// the run log with its "Could not save log." warning. Called once at start-up.
namespace RunHooks {

void Install();

}

#pragma once

// The messages the script and profile loader shows in a window: its version warning becomes a
// warning box (empty title, OK) for every load that sets no handler of its own.
namespace ScriptMessages {

// Installs the box as the loader's default; call once on the GUI thread after the application
// object exists.
void Install();

}

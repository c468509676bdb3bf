#pragma once

// Gives the widget-free libraries what they show in a window: the script loader's version
// warning box. Called once at start-up, after the application object exists.
namespace RunHooks {

void Install();

}

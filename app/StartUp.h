#pragma once

// The start-up and shutdown work that needs no window: the process-wide singletons and the
// model's initialisation. The main window runs these around its own widget set-up; a script
// run from the command line runs them alone.
namespace StartUp {

// Creates the singletons in their fixed order (photo list, settings, format and filter
// catalogues, filter list, undo history, hardware profile).
void CreateSingletons();

// Loads the application options, fills both catalogues and counts this launch in
// "Settings/LaunchCounter".
void InitModel();

// Destroys the singletons in their fixed order. The settings object writes the application
// options back unless a script run is in progress.
void DeleteSingletons();

}

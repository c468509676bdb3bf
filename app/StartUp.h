#pragma once

// The start-up and shutdown work that needs no window: the process-wide singletons and the
// model's initialisation. The main window runs these around its own widget set-up; a script
// run from the command line runs them alone.
namespace StartUp {

// Creates the singletons in their fixed order (photo list, settings, format and filter
// catalogues, filter list, undo history, hardware profile).
void CreateSingletons();

// Loads the application options, fills both catalogues and counts this launch in
// "Settings/LaunchCounter" (the three steps below, for a run without a window).
void InitModel();

// Fills the format and filter catalogues.
void FillCatalogues();

// Adds 1 to "Settings/LaunchCounter" and keeps the new count in CUserProfile.
void CountLaunch();

// Deletes ImageMagick's leftovers in the temporary folder: its "magick-*" entries, with one
// trace line "<name>deleted" each, whether or not the deletion worked. (The private folders of
// this program's ended processes are removed by main, for every kind of run.)
void CleanMagickTempFiles();

// Destroys the singletons in their fixed order. The settings object writes the application
// options back unless a script run is in progress.
void DeleteSingletons();

}

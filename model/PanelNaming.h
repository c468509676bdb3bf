#pragma once

class CUserProfile;
struct SRenameSettings;
struct SStep2Settings;

// The naming set-up that the step pages make when the window reloads them after a load. A run
// without those pages (a script from the command line) calls these itself.

// Sets the naming options of the Step 2 block to their defaults, as the Step 2 page does when
// it is set up and for a new project.
void ResetStep2Naming(CUserProfile& profile);
void ResetStep2Naming(SStep2Settings& options);

// Copies the naming options of the Step 2 block into the working naming record that the
// batch uses, as the Step 2 page does whenever it refreshes its naming preview. A run without
// that page (a script from the command line) calls it after loading.
void ApplyStep2Naming(CUserProfile& profile);
// The same copy from any set of naming options (the rename dialog's controls) into a record.
void ApplyStep2Naming(const SStep2Settings& options, SRenameSettings& record);

// Gives the working naming record the extension of the chosen output format in lower case, as
// the Step 3 page does (a photo kept in its own format gets its extension in the worker).
void ApplyOutputExtension(CUserProfile& profile);

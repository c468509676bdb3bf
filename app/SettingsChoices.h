#pragma once

// The interface languages of the settings dialog, by their Windows language numbers, which
// the settings store keeps.
namespace SettingsChoices {

constexpr int English = 1033;

// The list row of a language number; any number not offered shows as English (row 0).
int LanguageRow(int languageId);
// The language number of a list row; any other row is English.
int LanguageId(int row);

}

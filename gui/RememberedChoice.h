#pragma once
#include <QString>

// A "Don't show this again" box kept in the settings store under its key: absent or 1, the
// window is shown; 0, never again. The box writes its state the moment it is clicked.
namespace RememberedChoice {

bool IsWanted(const QString& key);
void StoreBox(const QString& key, bool dontShowTicked);

}

#include "gui/RememberedChoice.h"

#include "model/SettingsStore.h"

namespace RememberedChoice {

bool IsWanted(const QString& key)
{
    return ReadSettingInt(key, 1) != 0;
}

void StoreBox(const QString& key, bool dontShowTicked)
{
    WriteSettingInt(key, dontShowTicked ? 0 : 1);
}

}

#include "app/SettingsChoices.h"

namespace SettingsChoices {

namespace {
// Rows of the language list: English, Deutsch, French, Spanish, Italiano, Japanese.
constexpr int Ids[] = {English, 1031, 1036, 1034, 1040, 1041};
constexpr int Count = sizeof(Ids) / sizeof(Ids[0]);
}

int LanguageRow(int languageId)
{
    for (int row = 0; row < Count; ++row)
        if (Ids[row] == languageId)
            return row;
    return 0;
}

int LanguageId(int row)
{
    return row >= 0 && row < Count ? Ids[row] : English;
}

}

#pragma once

// The fourteen application options of the settings store, in the order in which they are
// read at start-up and written back at exit. Booleans are stored as the integers 0 and 1 and
// read back as true for any value other than 0.
namespace ApplicationOptions {

struct SOptionKey
{
    const char* Key;
    int Default;
    bool IsBoolean;
};

inline constexpr SOptionKey LanguageId{"Settings/Settings.LanguageId", 1033, false};
inline constexpr SOptionKey UseMulticore{"Settings/Settings.UseMulticore", 1, true};
inline constexpr SOptionKey ContextualMenu{"Settings/Settings.ContextualMenu", 1, true};
inline constexpr SOptionKey ShowProfiles{"Settings/Settings.ShowProfiles", 0, true};
inline constexpr SOptionKey ShowStartupWizard{"Settings/Settings.ShowStartupWizard", 1, true};
inline constexpr SOptionKey CheckNewAutoCheck{"Settings/CheckNew.AutoCheck", 1, true};
inline constexpr SOptionKey CheckNewInterval{"Settings/CheckNew.Interval", 1, false};
inline constexpr SOptionKey ZQLog{"Settings/ProcessEnv.ZQLog", 1, true};
inline constexpr SOptionKey MonitorLaunch{"Settings/MonitorLaunch", 1, true};
inline constexpr SOptionKey ThemeId{"Settings/Settings.ThemeId", 0, false};
inline constexpr SOptionKey MultipageWrite{"Settings/Settings.MultipageWrite", 0, false};
inline constexpr SOptionKey RawWhiteBalance{"Settings/Settings.RawWhiteBalance", 0, false};
inline constexpr SOptionKey RawHighlight{"Settings/Settings.RawHighlight", 0, false};
inline constexpr SOptionKey RawDemosaic{"Settings/Settings.RawDemosaic", 0, false};

// Load and save order.
inline constexpr SOptionKey All[] = {
    LanguageId,     UseMulticore,     ContextualMenu,  ShowProfiles,    ShowStartupWizard,
    CheckNewAutoCheck, CheckNewInterval, ZQLog,         MonitorLaunch,   ThemeId,
    MultipageWrite, RawWhiteBalance,  RawHighlight,    RawDemosaic,
};
inline constexpr int Count = sizeof(All) / sizeof(All[0]);
static_assert(Count == 14, "fourteen application options");

// Other program-wide keys of the "Settings/" family.
inline constexpr const char* LaunchCounterKey = "Settings/LaunchCounter";

} // namespace ApplicationOptions

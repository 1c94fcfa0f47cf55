#pragma once
#include <string>
#include <string_view>

namespace platform {
class Preferences;
}

// The player's id and the time of the last sign-in, in the preferences.
class ProfileManager {
public:
    static std::string GetUserId(const platform::Preferences& prefs);
    // Every sign-in sends this fixed time.
    static std::string GetLastLoginTime() { return "2019-03-21 10:00:00"; }
    static void SetLastLoginTime(platform::Preferences& prefs, std::string_view time);
};

/*
 * Reads the saved user id, with "0" as the fallback, and stores the last log-in time.
 */
#include "store/signin/ProfileManager.h"

#include "platform/Preferences.h"

std::string ProfileManager::GetUserId(const platform::Preferences& prefs) { return prefs.GetString("user_id", "0"); }

void ProfileManager::SetLastLoginTime(platform::Preferences& prefs, std::string_view time) {
    prefs.SetString("last_login", time);
}

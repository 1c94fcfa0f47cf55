/*
 * Posts the sign-in form for a Google Play account and remembers the account's id in the
 * preferences for comparison at the next sign-in.
 */
#include "store/signin/GooglePlayLoginCommand.h"

#include "core/GameGlobals.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/signin/Authentication.h"
#include "store/signin/ProfileManager.h"

void GooglePlayLoginCommand::DoSignIn() {
    const std::string version = AppVersion();
    // Read once, so the compared, stored and posted ids are the same.
    const std::string playerId = account_.GetUserId();
    platform::Preferences& prefs = ctx.localDB.Preferences();
    if (prefs.GetString("last_gp_id") != playerId) Logger::Log("google play id had changed, or was new");
    prefs.SetString("last_gp_id", playerId);
    // The values are matched by position, not by name, so their order and count must fit what
    // Build expects for this form.
    Post(CommandForm::GooglePlayLogin,
         CommandForms::Build(CommandForm::GooglePlayLogin,
                             {UserId(), version, 2, version, FirstAppVersion(), platform::DeviceInfo::RegionCode(),
                              LocalizationManager::GetCurrentDeviceLanguageCode(), DeviceModel(), playerId,
                              account_.GetUserDisplayName(), ProfileManager::GetLastLoginTime(),
                              GameGlobals::FREE_SOLUTIONS_FOR_NEW_USR}),
         Both, 0);
}

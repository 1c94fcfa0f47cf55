/*
 * Posts the sign-in form for a Game Center player and remembers the player's id in the preferences
 * for comparison at the next sign-in.
 */
#include "store/signin/GameCenterLoginCommand.h"

#include "core/GameGlobals.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/signin/ProfileManager.h"

void GameCenterLoginCommand::DoSignIn() {
    const std::string version = AppVersion();
    platform::Preferences& prefs = ctx.localDB.Preferences();
    // Must run before the id is overwritten below; a changed id is only logged and does not stop
    // the sign-in.
    if (prefs.GetString("last_gc_id") != playerId_) Logger::Log("game center id had changed, or was new");
    prefs.SetString("last_gc_id", playerId_);
    Post(CommandForm::GameCenterLogin,
         CommandForms::Build(CommandForm::GameCenterLogin,
                             {UserId(), version, 2, version, FirstAppVersion(),
                              LocalizationManager::GetCurrentDeviceLanguageCode(), DeviceModel(), playerId_, userName_,
                              ProfileManager::GetLastLoginTime(), GameGlobals::FREE_SOLUTIONS_FOR_NEW_USR}),
         Both, retryCount);
}

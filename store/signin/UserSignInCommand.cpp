/*
 * Sends the guest sign-in by building the form from the stored user id, versions, score, locale
 * and login data and posting it; the inherited OnSuccess and OnFailure take the reply.
 */
#include "store/signin/UserSignInCommand.h"

#include "core/GameGlobals.h"
#include "core/LocalizationManager.h"
#include "platform/DeviceInfo.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/signin/ProfileManager.h"

void UserSignInCommand::DoSignIn() {
    const std::string version = AppVersion();
    // The values carry no field names, so their order has to match the form's; the score is 0
    // while there is no player.
    Post(CommandForm::UserSignIn,
         CommandForms::Build(CommandForm::UserSignIn,
                             {UserId(), version, 2, version, std::string(), FirstAppVersion(),
                              ctx.player ? ctx.player->score : 0, platform::DeviceInfo::RegionCode(),
                              LocalizationManager::GetCurrentDeviceLanguageCode(), DeviceModel(),
                              ProfileManager::GetLastLoginTime(),
                              CommandForms::Flag(ctx.hooks.developmentEditor || ctx.localDB.isWizard),
                              GameGlobals::FREE_SOLUTIONS_FOR_NEW_USR}),
         Both, 0);
}

/*
 * Turns the game's server requests into command objects that run on one shared context. That
 * context ties together the connection, the local database, the player data and the hooks, and it
 * is handed to each command and to the sign-in object. Most methods pick a command and pass their
 * arguments on, and small posts go through Tell with a form and its values. Two paths differ:
 * level statistics are held back until there is a user id, and compressed solutions are posted
 * directly on the connection.
 */
#include "store/ServerLink.h"

#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/GetCurrentDate.h"
#include "store/commands/GetSolutionCommand.h"
#include "store/commands/GetSpecificLevelCommand.h"
#include "store/commands/PostOnlyCommand.h"
#include "store/commands/SyncAllSolutionsCommand.h"
#include "store/commands/SyncLevelsCommand.h"
#include "store/commands/SyncMyLevelsCommand.h"
#include "store/commands/SyncProductsCommand.h"
#include "store/commands/SyncShowroomCommand.h"
#include "store/commands/SyncSolutionCommand.h"
#include "store/commands/SyncStagesCommand.h"
#include "store/commands/UpdateFurnitureStatesCommand.h"
#include "store/commands/UploadLvlStatsCommand.h"
#include "store/server/ServerSettings.h"
#include "store/signin/SignIn.h"

namespace {
// The shared pointer made here is a temporary that ends with this statement. A command that waits
// for a reply must keep itself alive, for example through a shared pointer captured in its
// callback.
template <class Command, class... Args>
void Run(CommandContext& ctx, Args&&... args) {
    std::make_shared<Command>(ctx, std::forward<Args>(args)...)->Execute();
}

// The values are positional, so their order must match what the form expects. The balance flag is
// passed on to PostOnlyCommand and is false unless the caller sets it.
void Tell(CommandContext& ctx, CommandForm form, std::vector<CommandForms::Value> values, bool balance = false) {
    Run<PostOnlyCommand>(ctx, form, std::move(values), balance);
}
} // namespace

// Members are initialized in the order of their declaration, so connection_ must be declared
// before ctx_, and ctx_ before signIn_, since each is passed to the next. SignIn also receives
// *this while this constructor is still running.
ServerLink::ServerLink(std::unique_ptr<platform::IHttpClient> http, ServerSettings settings, LocalDB& localDB,
                       PlayerData* player, IServerReporting* reporting, ServerLinkHooks hooks,
                       SignInHooks signInHooks) :
    connection_(std::move(http), std::move(settings), reporting),
    ctx_{connection_, localDB, player, std::move(hooks)},
    signIn_(std::make_unique<::SignIn>(ctx_, *this, std::move(signInHooks))) {
    auto outer = std::move(ctx_.hooks.levelSyncCompleted);
    // Wraps the caller's hook. The flag is set first, so the outer hook already sees
    // isLevelSyncCompleted as true, and an empty outer hook is skipped. The lambda captures this,
    // so the object must stay at its address.
    ctx_.hooks.levelSyncCompleted = [this, outer] {
        isLevelSyncCompleted = true;
        if (outer) outer();
    };
}

// Defined here, where SignIn.h is included, because destroying the object behind signIn_ needs its
// complete type.
ServerLink::~ServerLink() = default;

void ServerLink::SignIn() { signIn_->Start(); }
void ServerLink::LoginAsGuest() { signIn_->LoginAsGuest(); }
void ServerLink::LoginFailed() { signIn_->LoginFailed(); }
// Reads the flag kept in the local database object; no request is sent.
bool ServerLink::IsLoggedIn() const { return ctx_.localDB.isLoggedIn; }
bool ServerLink::IsLoginFailed() const { return ctx_.localDB.isLoginFailed; }

void ServerLink::SyncLevels(const std::string& last_sync) { Run<SyncLevelsCommand>(ctx_, last_sync); }
void ServerLink::SyncStages(const std::string& last_sync) { Run<SyncStagesCommand>(ctx_, last_sync); }
void ServerLink::SyncSolutions(const std::string& last_sync, int limit) {
    Run<SyncAllSolutionsCommand>(ctx_, last_sync, limit);
}
void ServerLink::SyncProducts(const std::string& last_sync) { Run<SyncProductsCommand>(ctx_, last_sync); }
void ServerLink::SyncMyLevels() { Run<SyncMyLevelsCommand>(ctx_); }
void ServerLink::SyncShowroom() { Run<SyncShowroomCommand>(ctx_); }
void ServerLink::SyncSolution(int level_id) { Run<SyncSolutionCommand>(ctx_, level_id); }
void ServerLink::GetSolution(int level_id) { Run<GetSolutionCommand>(ctx_, level_id); }
void ServerLink::GetSpecificLevel(int level_id) { Run<GetSpecificLevelCommand>(ctx_, level_id); }
void ServerLink::GetCurrentDate(std::function<void(bool, const std::string&)> callback) {
    // The leading :: selects the command class, which the member function of the same name would
    // otherwise hide.
    Run<::GetCurrentDate>(ctx_, std::move(callback));
}

void ServerLink::SetLevelRating(int level_id, int rating) { Tell(ctx_, CommandForm::SetLvlRating, {level_id, rating}); }
// The second value is a constant 1, so repeated reports for a level send identical data.
void ServerLink::ReportLevelSkipped(int level_id) { Tell(ctx_, CommandForm::ReportLvlSkipped, {level_id, 1}); }
void ServerLink::UpdateLevelRestart(int levelId) { Tell(ctx_, CommandForm::UpdateLvlRestart, {levelId}); }
void ServerLink::UpdateLevelSolutionUnlocked(int levelId) {
    Tell(ctx_, CommandForm::UpdateLvlSolutionUnlocked, {levelId});
}
// Sent with the balance flag set, as are UploadCoins, UpdateStars, UpdateCaveLevel and
// UpdateHappinessPoints. UploadTotalCoins leaves it false.
void ServerLink::ConsumeSolution(int total) { Tell(ctx_, CommandForm::ConsumeSolution, {total}, true); }
void ServerLink::UploadCoins(int total) { Tell(ctx_, CommandForm::UploadCoins, {total}, true); }
void ServerLink::UploadTotalCoins(int earned) { Tell(ctx_, CommandForm::UploadTotalCoins, {earned}); }
void ServerLink::UpdateStars(int total) { Tell(ctx_, CommandForm::UpdateStars, {total}, true); }
void ServerLink::UpdateCaveLevel(int total) { Tell(ctx_, CommandForm::UpdateCaveLvl, {total}, true); }
void ServerLink::UpdateHappinessPoints(int total) { Tell(ctx_, CommandForm::UpdateHappinessPoints, {total}, true); }
void ServerLink::UpdateDeviceToken(const std::string& deviceToken) {
    // The constant goes first and the token second.
    Tell(ctx_, CommandForm::UpdateDeviceToken, {2, deviceToken});
}
void ServerLink::UploadFurnitureDetails(const std::string& furnitureDetailsJson) {
    Run<UpdateFurnitureStatesCommand>(ctx_, furnitureDetailsJson);
}

void ServerLink::UploadLevelStats(const LevelStats& stats, bool important, Reply done) {
    // Rows made before the first sign-in go once the server has named the player.
    if (ctx_.localDB.user_id.empty() || ctx_.localDB.user_id == "0") {
        Logger::Log(":: ServerLink :: statistics of level " + std::to_string(stats.level_id) + " wait for the sign-in");
        if (done) done(false);
        return;
    }
    // From here on the command owns the reply callback.
    Run<UploadLvlStatsCommand>(ctx_, stats, important, std::move(done));
}

// Builds its form by hand and goes through plainPost instead of a command. No reply callback is
// passed, so the caller does not learn the result.
void ServerLink::UploadCompressedSolution(int level_id, const std::string& compressed) {
    WWWForm form;
    form.AddField("user_id", ctx_.localDB.user_id);
    form.AddField("solution_zip", compressed);
    form.AddField("level_id", level_id);
    connection_.plainPost().Post(connection_.Url("wizards/upload_compressed_solution.php"), std::move(form));
}

/*
 * Applies changes to the player's balances. A change goes through NewTotal first, and a refused
 * one returns before the server, the player data or any event is touched. An accepted one is sent
 * to the server if there is a link, then stored, then announced, so handlers already read the new
 * balance.
 */
#include "store/progress/Balances.h"

#include <limits>
#include <string>

#include "core/Logger.h"
#include "store/PlayerData.h"
#include "store/meta/IScreenHooks.h"
#include "store/progress/LevelUnlocks.h"
#include "store/progress/ProgressContext.h"
#include "store/server/IServerLink.h"

// Returns the new balance, or -1 when it would drop below zero or exceed int. Balance 30 with
// change -50 gives -20 and is refused; with -30 it gives 0 and passes. No valid total is negative,
// so callers test for < 0.
int Balances::NewTotal(const char* what, int balance, int change) {
    // Widened before adding, since int overflow is undefined and would defeat the check below.
    const long long total = static_cast<long long>(balance) + change;
    if (total < 0 || total > std::numeric_limits<int>::max()) {
        Logger::Error(std::string("Refused ") + what + " change " + std::to_string(change) + " on balance " +
                      std::to_string(balance));
        return -1;
    }
    return static_cast<int>(total);
}

bool Balances::UpdateSolutionBalance(int solutions, bool updateOnServer) {
    PlayerData& player = ctx_.player;
    const int total = NewTotal("solutions", player.Solutions(), solutions);
    if (total < 0) return false;
    // The server receives the new total, not the change.
    if (updateOnServer && ctx_.server) ctx_.server->ConsumeSolution(total);
    player.SetSolutions(total);
    if (ctx_.services.screens) ctx_.services.screens->UpdateSolutionsWallet(total, false);
    player.UpdateSolutions.Raise();
    return true;
}

bool Balances::UpdateCoinBalance(int coins) {
    PlayerData& player = ctx_.player;
    const int total = NewTotal("coins", player.Coins(), coins);
    if (total < 0) return false;
    if (ctx_.server) ctx_.server->UploadCoins(total);
    player.SetCoins(total);
    player.ChangeCoins.Raise();
    // Spending leaves the earned total as it is. ChangeCoins was raised before this step, so its
    // handlers still see the old earned total.
    if (coins > 0) {
        const int earned = NewTotal("earned coins", player.CoinsTotal(), coins);
        // If the earned total would overflow, it stays put while the coin change stands and the
        // method returns true.
        if (earned >= 0) {
            if (ctx_.server) ctx_.server->UploadTotalCoins(earned);
            player.SetCoinsTotal(earned);
        }
    }
    return true;
}

bool Balances::UpdateStarBalance(int stars) {
    PlayerData& player = ctx_.player;
    const int total = NewTotal("stars", player.Stars(), stars);
    if (total < 0) return false;
    if (ctx_.server) ctx_.server->UpdateStars(total);
    player.SetStars(total);
    player.ChangeStars.Raise();
    return true;
}

// cave is an amount to add, not an index: 2 unlocked plus 1 stores 3 and raises the event with 3.
bool Balances::UpdateCaveUnlocked(int cave) {
    PlayerData& player = ctx_.player;
    const int total = NewTotal("caves", player.CavesUnlocked(), cave);
    if (total < 0) return false;
    if (ctx_.server) ctx_.server->UpdateCaveLevel(total);
    player.SetCavesUnlocked(total);
    player.OnCaveUnlocked.Raise(total);
    return true;
}

void Balances::UpdateHappinessPointsBalance(int happinessPts) {
    // Points can only grow here; zero or less is ignored without a log line.
    if (happinessPts <= 0) return;
    PlayerData& player = ctx_.player;
    // Kept from before the update because the event reports both old and new values.
    const int old = player.HappinessMeterValue();
    const int total = NewTotal("happiness", old, happinessPts);
    if (total < 0) return;
    if (ctx_.server) ctx_.server->UpdateHappinessPoints(total);
    player.SetHappinessMeterValue(total);
    player.OnHappinessMeterChanged.Raise(old, total);
}

void Balances::UpdateSolutionUnlocked(int levelId) {
    // The local unlock comes first and does not depend on a server link.
    unlocks_.UnlockSolution(levelId);
    if (ctx_.server) ctx_.server->UpdateLevelSolutionUnlocked(levelId);
}

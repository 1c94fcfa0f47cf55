/*
 * Brings the doll house, caves and balances in line with the player's data. SyncUsersData drives
 * the work: it loads the inventory, converts old furniture into coins and stars if that was not
 * yet done, then rebuilds the ladders from the number of unlocked caves. ResetUserData clears the
 * stored and in-memory values first and then runs the same sync. Services are optional, and most
 * steps are skipped when theirs is absent.
 */
#include "store/progress/UserDataSync.h"

#include <algorithm>
#include <string>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "store/PlayerData.h"
#include "store/db/Database.h"
#include "store/meta/ICaveInstaller.h"
#include "store/meta/ICaveManager.h"
#include "store/meta/ICaveUnlockDataParser.h"
#include "store/meta/IDollHouseView.h"
#include "store/meta/IFurnitureOldCosts.h"
#include "store/meta/IGameHooks.h"
#include "store/meta/IHappinessMeterView.h"
#include "store/meta/IInventory.h"
#include "store/meta/IRemoteValues.h"
#include "store/meta/IScreenHooks.h"
#include "store/meta/ITutorialManager.h"
#include "store/progress/Balances.h"
#include "store/progress/FirstStageRule.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/ProgressTotals.h"
#include "store/progress/StaffTools.h"
#include "store/progress/StageUnlocking.h"
#include "store/server/IServerLink.h"

namespace {
constexpr int kLadder = IInventory::kLadder;
constexpr int kMaxCompensatedLadderEntry = 4;
} // namespace

// A missing User row counts as not compensated.
bool UserDataSync::IsCompensated() {
    const DbRows rows =
        ctx_.db.Rows("SELECT isCompensated FROM " + std::string(ctx_.playerSchema) + ".User WHERE id = 0");
    return !rows.empty() && rows.front().Int("isCompensated") != 0;
}

// Saves the balances and the flag in one statement, so neither is stored without the other.
void UserDataSync::StoreCompensation() {
    const std::string user = std::string(ctx_.playerSchema) + ".User";
    const DbParams values{std::int64_t{ctx_.player.Stars()}, std::int64_t{ctx_.player.Coins()}};
    const int changed =
        ctx_.db.Execute("UPDATE " + user + " SET stars = ?, coins = ?, isCompensated = 1 WHERE id = 0", values);
    // Without the row the flag would not stick and the next sync would pay again.
    if (changed == 0)
        ctx_.db.Execute("INSERT INTO " + user + " (id, stars, coins, isCompensated) VALUES (0, ?, ?, 1)", values);
}

// Needs s.dollHouse to be set, which the caller has checked. Returning early, for lack of prices
// or of furniture, leaves the flag unset, so the next sync looks again.
void UserDataSync::CompensateOldFurniture(IInventory& inventory) {
    const StoreServices& s = ctx_.services;
    if (!s.oldCosts) return;
    int coins = 0;
    int ladders = 0;
    bool found = false;
    for (int kind = 0; kind < IInventory::kFurnitureKinds; ++kind) {
        const int count = inventory.GetCount(kind);
        if (kind == kLadder) {
            // Ladders are priced one by one further down, and owning only ladders does not set
            // found.
            ladders = count;
        } else if (count > 0) {
            coins += count * s.oldCosts->GetPrice(kind, 0);
            s.dollHouse->Remove(kind);
            found = true;
        }
    }
    if (!found) return;

    s.dollHouse->Remove(kLadder);
    const auto prices = s.caveUnlockData ? s.caveUnlockData->GetParsedData() : std::nullopt;
    if (prices) {
        // Owning 3 ladders checks entries 0 to 2, owning 7 stops at entry 4, and owning none skips
        // the loop. An entry is paid only if the cave unlock data lists its id.
        for (int j = 0; j <= std::min(ladders - 1, kMaxCompensatedLadderEntry); ++j) {
            const bool listed =
                std::any_of(prices->begin(), prices->end(), [j](const CaveUnlockData& e) { return e.id == j; });
            if (listed) coins += s.oldCosts->GetPrice(kLadder, j);
        }
    }
    // -1 counts solved levels of every picker, one star each.
    const int stars = totals_.GetNumberOfSolvedLevels(-1);
    Logger::Log(":: Total compensate coins : " + std::to_string(coins) + " :: Total Ladders : " +
                std::to_string(ladders) + " :: Total compensate stars : " + std::to_string(stars));
    balances_.UpdateCoinBalance(coins);
    balances_.UpdateStarBalance(stars);
    // Comes after both balance updates, because it stores the player's current totals.
    StoreCompensation();
    if (ctx_.server) {
        ctx_.server->UploadCoins(ctx_.player.Coins());
        ctx_.server->UpdateStars(ctx_.player.Stars());
    }
    inventory.Reset();
    if (stars > 0 || coins > 0) {
        if (s.screens) s.screens->ShowGameplayUpdatePopup();
        balances_.UpdateSolutionBalance(GameGlobals::FREE_SOLUTIONS_FOR_EXISTING_USR, true);
        if (s.tutorial) s.tutorial->SkipTutorial();
    }
}

void UserDataSync::SyncUsersData() {
    const StoreServices& s = ctx_.services;
    if (s.caves) {
        s.caves->RemoveCaves();
        s.caves->InstallCave(0);
    }
    if (s.dollHouse) {
        IInventory& inventory = s.dollHouse->inventory();
        // Loaded before the compensation, which reads the furniture counts from it.
        inventory.LoadInventory();
        // Paid once: furniture given later must not be converted again.
        if (!IsCompensated()) CompensateOldFurniture(inventory);
        // The old counts are no longer needed here. With 3 caves unlocked, the loop adds 3 ladders
        // and installs caves 1 to 3 beside cave 0.
        inventory.Reset();
        for (int cave = 1; cave <= ctx_.player.CavesUnlocked(); ++cave) {
            inventory.Add(kLadder);
            if (s.caves) s.caves->InstallCave(cave);
        }
        s.dollHouse->Setup();
    }
    if (s.caveManager) s.caveManager->LoadFurnitureData();
    if (s.game) s.game->ResumePhysics();
    // Without remote values the delay is switched off.
    ctx_.player.SetIsCaveMetaDelay(s.remote && s.remote->GetValue("cave_meta_delay") == "1");
    if (s.dollHouse) s.dollHouse->UpdateCaveUnlockButtonPosition();
    updateTotalAttempts();
    if (s.tutorial) s.tutorial->SyncFtue();
    if (s.screens) s.screens->UpdateButtonsLockStatus();
}

// Fills the total only while it is 0 and the first level has been played, so an existing total is
// never overwritten.
void UserDataSync::updateTotalAttempts() {
    const LevelStats first = stats_.GetOrCreate(GameGlobals::first_level_id);
    if (first.time_spent > 0 && ctx_.player.TotalLevelAttempts() == 0)
        ctx_.player.SetTotalLevelAttempts(totals_.GetTotalLevelsAttempted());
}

void UserDataSync::ResetUserData() {
    const std::string schema(ctx_.playerSchema);
    // isCompensated is left as it is, so a player already paid is not paid again after a reset.
    ctx_.db.Execute("UPDATE " + schema +
                    ".User SET stars = 0, coins = 0, HappinessMeterValue = 0, CavesUnlocked = 0 WHERE id = 0");
    ctx_.db.Execute("DELETE FROM " + schema + ".Furniture");

    PlayerData& player = ctx_.player;
    player.SetHappinessMeterValue(0);
    player.SetStars(0);
    player.SetCoins(0);
    player.SetCoinsTotal(0);
    player.SetSolutions(0);
    player.SetCavesUnlocked(0);
    player.SetFurnituredetails("");

    if (ctx_.services.dollHouse) {
        ctx_.services.dollHouse->inventory().LoadInventory();
        ctx_.services.dollHouse->inventory().Reset();
    }
    SyncUsersData();
    staff_.ResetAllLevels();
    // Follows the level reset, which would otherwise undo this unlock.
    stages_.UnlockStage(firstStage_.first_stage_id);
    if (ctx_.services.happinessMeter) ctx_.services.happinessMeter->ReInitialize();
}

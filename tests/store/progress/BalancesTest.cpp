/*
 * Follows balance changes from the call to the player data, preferences, server posts and events,
 * then covers the sync that pays back old furniture, rebuilds caves and resets a player. Both
 * fixtures use ProgressWorld, whose recorders keep posts and service calls in order, so a test can
 * compare what was sent with what was stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/store/progress/World.h"

namespace {

using Posts = std::vector<std::string>;

class BalancesTest : public ::testing::Test {
protected:
    ProgressWorld w;
    Balances& balances() { return w.progress->balances; }
};

TEST_F(BalancesTest, EachChangeSendsTheNewTotalThenStoresIt) {
    struct Case {
        const char* name;
        std::function<bool(Balances&)> change;
        Posts posts;
    };
    w.player.SetCoins(100);
    w.player.SetCoinsTotal(400);
    w.player.SetStars(3);
    w.player.SetCavesUnlocked(1);
    w.player.SetSolutions(2);
    // The cases share one player and build on each other: 100 - 30 gives 70 coins, then 70 + 50
    // gives 120. Spending leaves the lifetime total at 400, and earning raises it to 450. Posts
    // carry the new total, not the change.
    const std::vector<Case> cases = {
        {"spend coins", [](Balances& b) { return b.UpdateCoinBalance(-30); }, {"coins 70"}},
        {"earn coins", [](Balances& b) { return b.UpdateCoinBalance(50); }, {"coins 120", "total_coins 450"}},
        {"stars", [](Balances& b) { return b.UpdateStarBalance(2); }, {"stars 5"}},
        {"caves", [](Balances& b) { return b.UpdateCaveUnlocked(1); }, {"caves 2"}},
        {"solutions on server", [](Balances& b) { return b.UpdateSolutionBalance(-1, true); }, {"solutions 1"}},
        {"solutions local", [](Balances& b) { return b.UpdateSolutionBalance(1, false); }, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison sees the posts of this change alone.
        w.server.posts.clear();
        EXPECT_TRUE(c.change(balances())) << c.name;
        EXPECT_EQ(w.server.posts, c.posts) << c.name;
    }
    EXPECT_EQ(w.player.Coins(), 120);
    EXPECT_EQ(w.player.CoinsTotal(), 450);
    EXPECT_EQ(w.player.Stars(), 5);
    EXPECT_EQ(w.player.CavesUnlocked(), 2);
    EXPECT_EQ(w.player.Solutions(), 2);
    EXPECT_EQ(w.prefs.GetInt("coins", 0), 120);
    // The local change posts nothing to the server, yet the wallet service still gets the new
    // total, 2, along with the flag.
    EXPECT_TRUE(w.services.Called("UpdateSolutionsWallet 2 false"));
}

TEST_F(BalancesTest, EventsFollowTheStoredValue) {
    int coins = 0, stars = 0, solutions = 0;
    std::vector<int> caves;
    std::vector<std::pair<int, int>> happiness;
    // The handler reads the balance while the event runs, so the 7 expected below proves that the
    // value is stored before the event is raised.
    w.player.ChangeCoins.Subscribe([&] { coins = w.player.Coins(); });
    w.player.ChangeStars.Subscribe([&] { ++stars; });
    w.player.UpdateSolutions.Subscribe([&] { ++solutions; });
    w.player.OnCaveUnlocked.Subscribe([&](int total) { caves.push_back(total); });
    w.player.OnHappinessMeterChanged.Subscribe([&](int o, int n) { happiness.emplace_back(o, n); });
    balances().UpdateCoinBalance(7);
    balances().UpdateStarBalance(1);
    balances().UpdateSolutionBalance(3, false);
    balances().UpdateCaveUnlocked(1);
    balances().UpdateHappinessPointsBalance(10);
    balances().UpdateHappinessPointsBalance(0);
    balances().UpdateHappinessPointsBalance(-5);
    EXPECT_EQ(coins, 7);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(solutions, 1);
    EXPECT_EQ(caves, std::vector<int>{1});
    // Only the +10 raises an event, with old and new value; the 0 and the -5 raise none and leave
    // the meter at 10.
    EXPECT_EQ(happiness, (std::vector<std::pair<int, int>>{{0, 10}}));
    EXPECT_EQ(w.player.HappinessMeterValue(), 10);
}

TEST_F(BalancesTest, ASpendBeyondTheBalanceIsRefusedAndChangesNothing) {
    testsupport::LogCapture log;
    w.player.SetCoins(20);
    int raised = 0;
    w.player.ChangeCoins.Subscribe([&] { ++raised; });
    // One coin more than the 20 held is enough for a refusal; there is no partial spend. Solutions
    // and stars start at 0, so -1 is refused there too.
    EXPECT_FALSE(balances().UpdateCoinBalance(-21));
    EXPECT_FALSE(balances().UpdateSolutionBalance(-1, true));
    EXPECT_FALSE(balances().UpdateStarBalance(-1));
    EXPECT_EQ(w.player.Coins(), 20);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(w.server.posts.empty());
    EXPECT_TRUE(log.Contains("Refused coins change -21"));
}

TEST_F(BalancesTest, CompletingALevelCreditsCollectedCoinsOnce) {
    w.AddStage(130, 1, 1.0);
    w.AddLevel(2000, 130, 0.0);
    w.AddLevel(2001, 130, 1.0);
    Level level;
    level.id = 2000;
    level.stage_id = 130;
    int raised = 0;
    w.player.ChangeCoins.Subscribe([&] { ++raised; });
    w.player.EnterNewLevel(level);
    // Collected gold reaches the balance at completion as one change of 3 + 4 = 7, hence a single
    // event.
    w.player.CollectGold(0, 3);
    w.player.CollectGold(1, 4);
    w.player.LevelCompleted(level);
    EXPECT_EQ(w.player.Coins(), 7);
    EXPECT_EQ(raised, 1);
    // Completing the level also stores the level to continue with, the next one by sort order in
    // stage 130.
    EXPECT_EQ(w.prefs.GetInt("level_id", 0), 2001);
}

class UserDataSyncTest : public ::testing::Test {
protected:
    ProgressWorld w;
    void SetUp() override {
        w.AddStage(106, 1, 1.0);
        w.AddLevel(1046, 106, 0.0);
        LevelStats solved;
        solved.level_id = 1046;
        solved.unlocked = solved.solved = 1;
        w.PutStats(solved);
        w.services.caveUnlockList = std::vector<CaveUnlockData>{{0, 10}, {1, 20}};
    }
};

TEST_F(UserDataSyncTest, OldFurnitureIsPaidBackOnlyOnce) {
    w.services.counts[3] = 2;                   // 2 x 100
    w.services.counts[IInventory::kLadder] = 2; // 2000 + 2500
    w.progress->userData.SyncUsersData();
    // Furniture gives 2 x 100 = 200 and the two ladders 2000 + 2500 = 4500, together 4700.
    EXPECT_EQ(w.player.Coins(), 4700);
    EXPECT_EQ(w.player.Stars(), 1);
    EXPECT_EQ(w.player.Solutions(), 5);
    // The flag is kept in the User row. With it set, the second sync below pays nothing, although
    // the inventory holds furniture again.
    EXPECT_EQ(w.UserInt("isCompensated"), 1);
    EXPECT_EQ(w.UserInt("coins"), 4700);
    EXPECT_TRUE(w.services.Called("ShowGameplayUpdatePopup"));
    EXPECT_TRUE(w.services.Called("SkipTutorial"));

    // A later furniture gift lands in the legacy inventory again.
    w.services.counts[3] = 1;
    w.progress->userData.SyncUsersData();
    EXPECT_EQ(w.player.Coins(), 4700);
    EXPECT_EQ(w.services.CountOf("ShowGameplayUpdatePopup"), 1);
}

TEST_F(UserDataSyncTest, OnlyLaddersAreNotCompensatedButCavesAreRebuilt) {
    // Ladders are paid for alongside other furniture, as in the test above, but on their own they
    // start no payback, and the flag stays 0.
    w.services.counts[IInventory::kLadder] = 3;
    w.player.SetCavesUnlocked(2);
    w.progress->userData.SyncUsersData();
    EXPECT_EQ(w.player.Coins(), 0);
    EXPECT_EQ(w.UserInt("isCompensated"), 0);
    // Old caves must go before new ones are installed. With 2 caves unlocked the indexes run from
    // 0 to 2, so three are installed.
    const std::vector<std::string> caves = {"RemoveCaves", "InstallCave 0", "InstallCave 1", "InstallCave 2"};
    std::vector<std::string> seen;
    // Other service calls may come in between; just the order of the cave calls is compared.
    for (const auto& call : w.services.calls)
        if (call.rfind("RemoveCaves", 0) == 0 || call.rfind("InstallCave", 0) == 0) seen.push_back(call);
    EXPECT_EQ(seen, caves);
    EXPECT_EQ(w.services.CountOf("Add 29"), 2);
    EXPECT_TRUE(w.services.Called("SyncFtue"));
}

TEST_F(UserDataSyncTest, ResetClearsBalancesAndProgressAndReopensTheFirstStage) {
    w.player.SetCoins(50);
    w.player.SetSolutions(4);
    w.progress->userData.ResetUserData();
    EXPECT_EQ(w.player.Coins(), 0);
    EXPECT_EQ(w.player.Solutions(), 0);
    const auto row = w.Stats(1046);
    EXPECT_EQ(row->solved, 0);
    // The reset clears the solve but leaves the first level open, so the player has somewhere to
    // start.
    EXPECT_EQ(row->unlocked, 1);
    EXPECT_TRUE(w.services.Called("ReInitialize"));
}

} // namespace

/*
 * Checks how the player's data is kept in preferences, read back, and passed on to the services
 * and the store. A fake store answers level questions from maps that a test fills and notes coin
 * credits, while the recording services keep their calls as texts. The preferences belong to the
 * fixture, so making a second data object over them stands for a restart of the app. Tests compare
 * the object's own fields with the stored keys, since some changes must reach only one of the two.
 */
#include <gtest/gtest.h>

#include <map>

#include "store/PlayerData.h"
#include "store/PlayerPrefKeys.h"
#include "store/meta/RecordingServices.h"
#include "store/progress/IPlayerDataStore.h"
#include "store/records/Level.h"

namespace {

// An id that was not filled in gives no value, so a test lists just the levels and stages that
// matter to it.
class FakeStore : public IPlayerDataStore {
public:
    std::map<int, LevelStats> stats;
    std::map<int, int> pickers;
    // Returned for any question about the next level, whatever the arguments.
    NextLevelInfo next{0, 0, false};
    // Credits in the order they came; an empty list shows that the store was not asked at all.
    std::vector<int> coinUpdates;

    std::optional<LevelStats> FindLevelStats(int id) override {
        // Looked up with find because operator[] would add an entry for an unknown id and report
        // it as known.
        auto it = stats.find(id);
        return it == stats.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<int> FindStagePicker(int id) override {
        auto it = pickers.find(id);
        return it == pickers.end() ? std::nullopt : std::optional(it->second);
    }
    NextLevelInfo FindNextLevelInfo(int, bool) override { return next; }
    void UpdateCoinBalance(int coins) override { coinUpdates.push_back(coins); }
};

Level MakeLevel(int id, int stageId) {
    Level level;
    level.id = id;
    level.stage_id = stageId;
    return level;
}

class PlayerDataTest : public ::testing::Test {
protected:
    platform::Preferences prefs;
    RecordingServices services;
    FakeStore store;

    // The data holds a pointer to the fixture's store, which outlives the data objects that the
    // tests create.
    PlayerData Make() {
        PlayerData data(prefs, services.All());
        data.AttachStore(&store);
        return data;
    }
};

TEST_F(PlayerDataTest, FreshInstallStartsAtFirstLevelWithEmptyBalances) {
    PlayerData data = Make();
    EXPECT_EQ(data.level_id, 1046);
    EXPECT_EQ(data.next_level_id, 1046);
    EXPECT_EQ(data.Solutions(), 0);
    EXPECT_EQ(data.Coins(), 0);
    EXPECT_EQ(data.Stars(), 0);
    EXPECT_TRUE(data.DisplayFirstDailyInterstitial());
    EXPECT_FALSE(data.no_ads());
}

TEST_F(PlayerDataTest, SettersStoreAtOnceAndSurviveARestart) {
    {
        // The inner block ends this object, so the one made after it can know only what the
        // preferences hold.
        PlayerData data = Make();
        data.SetCoins(120);
        data.SetStars(4);
        data.SetSolutions(3);
        data.SetFurnituredetails("1_0_0_100");
        data.SetDisplayFirstDailyInterstitial(false);
        data.SetScore(9);
    }
    EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::COINS_KEY, -1), 120);
    PlayerData reloaded = Make();
    EXPECT_EQ(reloaded.Coins(), 120);
    EXPECT_EQ(reloaded.Stars(), 4);
    EXPECT_EQ(reloaded.Solutions(), 3);
    EXPECT_EQ(reloaded.Furnituredetails(), "1_0_0_100");
    EXPECT_FALSE(reloaded.DisplayFirstDailyInterstitial());
    EXPECT_EQ(reloaded.score, 9);
    EXPECT_TRUE(services.Called("Coins 120"));
    EXPECT_TRUE(services.Called("LevelReached 9"));
}

TEST_F(PlayerDataTest, FlagsReadOneOrAnyNonZeroAsMarked) {
    // The no-ads flag counts only when it is exactly 1, so 2 reads as not bought. The two unlock
    // flags count for any value but zero, even -1.
    prefs.SetInt(PlayerPrefKeys::NO_ADS, 2);
    prefs.SetInt(PlayerPrefKeys::TASK_SYSTEM_UNLOCKED, 2);
    prefs.SetInt(PlayerPrefKeys::DAILY_REWARD_UNLOCKED, -1);
    PlayerData data = Make();
    EXPECT_FALSE(data.no_ads());
    EXPECT_TRUE(data.IsTaskSystemUnlocked());
    EXPECT_TRUE(data.IsDailyRewardUnlocked());
}

TEST_F(PlayerDataTest, FtueLevelAboveStepCountIsStoredAsZero) {
    struct Case {
        int given;
        int stored;
    };
    // 17 is the largest step kept; from 18 on zero is stored, and -1 passes unchanged.
    for (Case c : {Case{-1, -1}, Case{15, 15}, Case{17, 17}, Case{18, 0}, Case{40, 0}}) {
        PlayerData data = Make();
        data.SetFtueLevel(c.given);
        // The fallback of -99 is none of the expected values, so a key that was not written shows
        // up.
        EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::FTUE_LEVEL, -99), c.stored) << c.given;
        EXPECT_EQ(data.FtueLevel(), c.stored) << c.given;
    }
}

TEST_F(PlayerDataTest, AStoredTutorialStepIsReadBackInsideTheStepsRange) {
    struct Case {
        int stored;
        int read;
    };
    // Reading back is stricter than setting: 16 and 17 come back as 15, while 18 and above, and
    // numbers below -1, come back as 0.
    for (Case c : {Case{-1, -1}, Case{0, 0}, Case{7, 7}, Case{15, 15}, Case{16, 15}, Case{17, 15}, Case{18, 0},
                   Case{-5, 0}, Case{1 << 30, 0}}) {
        // Written straight to the preferences, because the setter would already replace a step
        // above 17.
        prefs.SetInt(PlayerPrefKeys::FTUE_LEVEL, c.stored);
        EXPECT_EQ(Make().FtueLevel(), c.read) << c.stored;
    }
}

TEST_F(PlayerDataTest, EmptyTextsLeaveStoredTextsAlone) {
    PlayerData data = Make();
    data.SetActiveTasksData("tasks");
    data.SetTaskRewardsStatus("1,0");
    data.SetDailyLoginRewardProgress("3");
    data.SetAppVersion("1.2.0");
    // An empty text must not wipe what the calls above stored.
    data.SetActiveTasksData("");
    data.SetTaskRewardsStatus("");
    data.SetDailyLoginRewardProgress("");
    data.SetAppVersion("");
    EXPECT_EQ(prefs.GetString(PlayerPrefKeys::ACTIVE_TASKS_DATA, ""), "tasks");
    EXPECT_EQ(prefs.GetString(PlayerPrefKeys::TASK_REWARDS_STATUS, ""), "1,0");
    EXPECT_EQ(prefs.GetString(PlayerPrefKeys::DAILY_REWARDS_PROGRESS, ""), "3");
    EXPECT_EQ(data.AppVersion(), "1.2.0");
    // The crash report still hears the given text.
    EXPECT_TRUE(services.Called("ActiveTasks "));
}

TEST_F(PlayerDataTest, FurnitureChangeIsAnnounced) {
    PlayerData data = Make();
    std::vector<std::string> seen;
    data.OnFurnitureJsonChanged.Subscribe([&](const std::string& text) { seen.push_back(text); });
    data.SetFurnituredetails("0_1_2_010");
    EXPECT_EQ(seen, std::vector<std::string>{"0_1_2_010"});
}

TEST_F(PlayerDataTest, CollectGoldCountsEachCoinOnceAndANewLevelClearsIt) {
    store.pickers[106] = 1;
    PlayerData data = Make();
    data.CollectGold(3, 5);
    // Coin 3 is reported twice but counts once: 5 + 2 = 7, not 12.
    data.CollectGold(3, 5);
    data.CollectGold(4, 2);
    EXPECT_EQ(data.collectedValue, 7);
    EXPECT_EQ(data.collectedCoins, (std::vector<int>{3, 4}));
    data.EnterNewLevel(MakeLevel(1047, 106));
    EXPECT_EQ(data.collectedValue, 0);
    EXPECT_TRUE(data.collectedCoins.empty());
}

TEST_F(PlayerDataTest, EnteringAnUnsolvedMainMapLevelStoresIt) {
    // The picker value 1 puts stage 106 on the main map; the tests for levels off it use 2.
    store.pickers[106] = 1;
    store.stats[1050].level_id = 1050;
    store.stats[1051].level_id = 1051;
    store.stats[1051].solved = 1;
    PlayerData data = Make();

    data.EnterNewLevel(MakeLevel(1050, 106));
    EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::LEVEL_ID_KEY, 0), 1050);
    EXPECT_TRUE(services.Called("LevelChanged 1050"));

    // A solved level becomes the current one in memory, but the stored key stays at the unsolved
    // 1050, so a restart would not resume here.
    data.EnterNewLevel(MakeLevel(1051, 106));
    EXPECT_EQ(data.level_id, 1051);
    EXPECT_EQ(data.next_level_id, 1051);
    EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::LEVEL_ID_KEY, 0), 1050);
}

TEST_F(PlayerDataTest, EnteringVeryHardAndDailyLevelsKeepsTheirMarkers) {
    store.pickers[300] = 2;
    store.stats[1814].level_id = 1814;
    PlayerData data = Make();
    data.EnterNewLevel(MakeLevel(1814, 300));
    EXPECT_EQ(data.recent_insane_level_id, 1814);
    EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::RECENT_INSANE_LEVEL_ID_KEY, 0), 1814);
    // Zero is the fallback: the main map's key was not written by entering this level.
    EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::LEVEL_ID_KEY, 0), 0);

    // Stage -2 marks a daily level; it gets its own marker and leaves the next main map level at
    // 1046.
    data.EnterNewLevel(MakeLevel(77, -2));
    EXPECT_EQ(data.recent_daily_level_id, 77);
    EXPECT_EQ(data.next_level_id, 1046);
}

TEST_F(PlayerDataTest, LevelCompletedCreditsCoinsOnlyFromStageHundredOn) {
    struct Case {
        int stageId;
        std::vector<int> credited;
        int storedLevel;
    };
    // At stage 99 nothing is credited and no level stored. From stage 100 on the 3 + 4 collected
    // coins are credited as 7, and the next level, 2001, is stored.
    for (const Case& c : {Case{99, {}, 0}, Case{100, {7}, 2001}, Case{130, {7}, 2001}}) {
        // Store and key are cleared for each case, as the fixture's members last through the loop
        // and would carry over the previous result.
        store = FakeStore{};
        // Only the stage of the next level, 130, needs a picker: it decides whether that level may
        // be stored.
        store.pickers[130] = 1;
        store.next = NextLevelInfo(2001, 130, false);
        prefs.DeleteKey(PlayerPrefKeys::LEVEL_ID_KEY);
        PlayerData data = Make();
        data.CollectGold(0, 3);
        data.CollectGold(1, 4);
        data.LevelCompleted(MakeLevel(2000, c.stageId));
        EXPECT_EQ(store.coinUpdates, c.credited) << c.stageId;
        EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::LEVEL_ID_KEY, 0), c.storedLevel) << c.stageId;
        EXPECT_TRUE(services.Called("LevelCompleted 2000"));
    }
}

TEST_F(PlayerDataTest, LevelCompletedLeavesTheMarkerWhenTheNextLevelIsOffTheMainMap) {
    store.pickers[300] = 2;
    store.next = NextLevelInfo(1815, 300, false);
    PlayerData data = Make();
    // The next level, 1815, is in stage 300, whose picker is 2, so the main map's marker is left
    // alone.
    data.LevelCompleted(MakeLevel(1814, 300));
    EXPECT_FALSE(prefs.HasKey(PlayerPrefKeys::LEVEL_ID_KEY));
    EXPECT_EQ(data.next_level_id, 1046);
    // Stage 300 is above the limit of 100, but no gold was collected, so there is nothing to
    // credit.
    EXPECT_TRUE(store.coinUpdates.empty());
}

TEST_F(PlayerDataTest, ResetClearsEveryPreferenceOfTheApp) {
    // This key is not set through the player's data, so its removal shows that the reset clears
    // all preferences and not just its own.
    prefs.SetString("user_id", "4711");
    PlayerData data = Make();
    data.SetCoins(50);
    data.ResetScoreAndClearPrefs();
    EXPECT_FALSE(prefs.HasKey("user_id"));
    EXPECT_EQ(data.Coins(), 0);
    EXPECT_EQ(data.level_id, 1046);
}

TEST_F(PlayerDataTest, NoAdsPurchaseHidesTheBanner) {
    PlayerData data = Make();
    data.DidPurchaseNoAds(false);
    EXPECT_TRUE(data.no_ads());
    // Stored as 1, the one value that is read back as bought.
    EXPECT_EQ(prefs.GetInt(PlayerPrefKeys::NO_ADS, 0), 1);
    EXPECT_TRUE(services.Called("HideBannerAd"));
}

} // namespace

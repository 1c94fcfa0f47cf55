/*
 * Runs the complete store on the packaged content with real player data, and records what reaches
 * the server and the services. Open starts a store and then attaches the player data, and progress
 * calls made before that are refused. Restart replaces the store but keeps the folders,
 * preferences and player object, so statistics read afterwards come from the files.
 */
#include <algorithm>

#include "core/GameGlobals.h"
#include "store/PlayerData.h"
#include "store/meta/RecordingServices.h"
#include "store/server/RecordingServerLink.h"
#include "tests/store/db/StoreFixture.h"

namespace {

constexpr int kFirstLevel = GameGlobals::first_level_id;
constexpr int kFirstStage = GameGlobals::first_stage_id;

// The packaged content with the player's data attached the way the game
// attaches it once the game manager has made it.
class ProgressWiring : public StoreFixture {
protected:
    ProgressWiring() { prefs.SetInt("first_stage_id", kFirstStage); }

    void Open() {
        db = Start();
        ASSERT_TRUE(db->IsContentReady()) << db->ContentProblem();
        db->AttachPlayerData(player, &server, services.All());
    }
    // A new store on the same data folder, as after the app was closed.
    void Restart() {
        // Assigning in Open alone would build the new store while the old one still had the files
        // open.
        db.reset();
        Open();
    }
    int SecondLevelOfFirstStage() {
        const auto levels = db->GetStageLevels(kFirstStage);
        // Zero means the stage has fewer than two levels; the caller asserts against it before
        // comparing ids.
        return levels.size() < 2 ? 0 : levels[1].id;
    }

    RecordingServices services;
    RecordingServerLink server;
    PlayerData player{prefs, services.All()};
    // Declared last and so destroyed first, while the player data, server and services it was
    // given still exist.
    std::unique_ptr<LocalDB> db;
};

TEST_F(ProgressWiring, WithoutPlayerDataProgressIsRefusedAndNothingIsWritten) {
    db = Start();
    testsupport::LogCapture log;
    EXPECT_FALSE(db->DidSolveLevel(kFirstLevel, {1}));
    db->CheckUnlockStages();
    EXPECT_FALSE(db->UpdateCoinBalance(50));
    const NextLevelInfo next = db->FindNextLevelInfo(kFirstLevel, true);
    EXPECT_EQ(next.level_id, kFirstLevel);
    EXPECT_FALSE(next.stageWillBeUnlocked);
    EXPECT_TRUE(log.Contains("DidSolveLevel"));
    EXPECT_TRUE(log.Contains("CheckUnlockStages"));
    EXPECT_FALSE(db->GetStages(1).empty()); // content reads do not need the player
    EXPECT_EQ(db->first_level_id(), kFirstLevel);

    // Attaching afterwards shows that the refused solve and coin change were dropped, not kept for
    // later.
    db->AttachPlayerData(player, &server, services.All());
    EXPECT_FALSE(db->GetLevelStats(kFirstLevel));
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_TRUE(server.posts.empty());
}

TEST_F(ProgressWiring, SolvingTheFirstLevelOpensTheNextAndSurvivesARestart) {
    Open();
    db->CheckUnlockStages();
    ASSERT_TRUE(db->GetLevelStats(kFirstLevel));
    EXPECT_EQ(db->GetLevelStats(kFirstLevel)->unlocked, 1);

    // Coins 0 and 2 are collected, which sets bits 1 + 4, the p1 of 5 read after the restart.
    EXPECT_TRUE(db->DidSolveLevel(kFirstLevel, {1, 0, 1}));
    EXPECT_EQ(player.score, 1);
    EXPECT_NE(std::find(server.posts.begin(), server.posts.end(), "set_levelstats 1046 important"), server.posts.end());
    const NextLevelInfo next = db->FindNextLevelInfo(kFirstLevel, false);
    ASSERT_NE(SecondLevelOfFirstStage(), 0);
    EXPECT_EQ(next.level_id, SecondLevelOfFirstStage());
    EXPECT_EQ(next.stage_id, kFirstStage);
    // The level-complete screen opens the level the search found.
    db->UnlockLevel(next.level_id, true);
    // The player data asks the attached store for the level to continue with.
    player.LevelCompleted(*db->GetLevelForID(kFirstLevel));
    EXPECT_EQ(player.next_level_id, next.level_id);

    Restart();
    EXPECT_TRUE(db->IsLevelSolved(kFirstLevel));
    ASSERT_TRUE(db->GetLevelStats(next.level_id));
    EXPECT_EQ(db->GetLevelStats(next.level_id)->unlocked, 1);
    EXPECT_EQ(db->GetLevelStats(kFirstLevel)->p1, 5);
    EXPECT_EQ(db->GetNumberOfSolvedLevels(1), 1);
    EXPECT_EQ(db->GetLastUnlockedLevelId(), next.level_id);
    // The solved row came back from disk, so this solve is not the first: the result is false and
    // solved_times goes from 1 to 2.
    EXPECT_FALSE(db->DidSolveLevel(kFirstLevel, {}));
    EXPECT_EQ(db->GetLevelStats(kFirstLevel)->solved_times, 2);
}

TEST_F(ProgressWiring, StoreGoneBeforeThePlayerDataLeavesItDetached) {
    Open();
    const Level first = *db->GetLevelForID(kFirstLevel);
    // A known value, so a lookup through the destroyed store would show as a change.
    player.next_level_id = 0;
    db.reset();
    player.LevelCompleted(first);
    EXPECT_EQ(player.next_level_id, 0);
}

TEST_F(ProgressWiring, FirstStageExperimentIsTheStoresFirstStage) {
    Open();
    // Another main-map stage that holds levels.
    int other = 0;
    int otherFirst = 0;
    for (const Stage& s : db->GetStages(1)) {
        const auto levels = db->GetStageLevels(s.id);
        if (s.id != kFirstStage && !levels.empty()) {
            other = s.id;
            otherFirst = levels.front().id;
            break;
        }
    }
    if (other == 0) GTEST_SKIP() << "the packaged content has one stage with levels";
    // The remote value is a comma-separated list of stage:level pairs, one for the regular first
    // stage and one for the other.
    services.remoteValues["first_level_id_by_stage"] = std::to_string(kFirstStage) + ":" + std::to_string(kFirstLevel) +
                                                       "," + std::to_string(other) + ":" + std::to_string(otherFirst);
    // The preference changes while the store is running, and the answers below must follow it
    // without a restart.
    prefs.SetInt("first_stage_id", other);
    player.level_id = kFirstLevel;

    const auto listed = db->GetStages(1);
    EXPECT_EQ(db->first_stage_id(), other);
    EXPECT_EQ(db->first_level_id(), otherFirst);
    EXPECT_EQ(db->hiddenStage(), kFirstStage);
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const Stage& s) { return s.id == kFirstStage; }));
    // A player still on the regular first level is moved to the first level of the experiment's
    // stage.
    EXPECT_EQ(player.level_id, otherFirst);
    db->UnlockFirstStage();
    EXPECT_EQ(db->GetLevelStats(otherFirst)->unlocked, 1);
}

} // namespace

/*
 * Covers what playing a level leaves behind: the statistics row, the score, the posts to the
 * server and the levels that open. The play, unlock, upload and stage parts belong to one Progress
 * and write the same player table, so a test can act through one and read the result with Stats.
 * Server replies wait until a test releases them, which lets it look at a row before and after the
 * answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/TestSupport.h"
#include "tests/store/progress/World.h"

namespace {

class LevelPlayTest : public ::testing::Test {
protected:
    ProgressWorld w;
    void SetUp() override {
        w.AddStage(106, 1, 1.0);
        w.AddLevel(1046, 106, 0.0);
        w.AddLevel(1047, 106, 1.0, 1); // in review
    }
};

TEST_F(LevelPlayTest, DidSolveLevelWritesCoinsAndCountsTheFirstSolveOnce) {
    struct Case {
        int level;
        std::vector<int> coins;
        bool first;
        int p1;
        int p2;
        int solvedTimes;
        int score;
    };
    // The rows depend on their order, since the second solves 1046 again: solved_times grows to 2
    // while the score stays 1. For {1, 0, 1}, p1 holds bits 1 + 4 = 5 and p2 the number of coins,
    // 2.
    const Case cases[] = {
        {1046, {1, 0, 1}, true, 5, 2, 1, 1},
        {1046, {1, 0, 1}, false, 5, 2, 2, 1},
        {1047, {1, 0, 1}, true, 0, 2, 1, 2}, // not Live: no coin bits
        {9999, {1}, true, 0, 1, 1, 3},       // not in the content file
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.progress->play.DidSolveLevel(c.level, c.coins), c.first) << c.level;
        const auto row = w.Stats(c.level);
        // Stops here if no row was written, because the checks below dereference it.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->p1, c.p1) << c.level;
        EXPECT_EQ(row->p2, c.p2) << c.level;
        EXPECT_EQ(row->solved_times, c.solvedTimes) << c.level;
        EXPECT_EQ(row->unlocked, 1);
        EXPECT_EQ(row->solved, 1);
        EXPECT_EQ(w.player.score, c.score) << c.level;
    }
}

// A full disk: the solve is not stored, so neither is the score nor the next
// level in the preferences; once writing works the solve counts as the first.
TEST_F(LevelPlayTest, ASolveThatCannotBeStoredMovesNoPreferenceEither) {
    w.AddLevel(1048, 106, 2.0);
    // SQLite then refuses writes on this connection but still answers reads, which imitates the
    // full disk.
    ASSERT_NE(w.db.Execute("PRAGMA query_only = ON"), Database::kError);
    testsupport::LogCapture log;
    EXPECT_FALSE(w.progress->play.DidSolveLevel(1046, {1}));
    EXPECT_TRUE(log.Contains("Saving failed: level 1046"));
    EXPECT_EQ(w.player.score, 0);
    Level level;
    level.id = 1046;
    level.stage_id = 106;
    w.player.CollectGold(0, 5);
    w.player.LevelCompleted(level);
    // The key must be absent, not zero: nothing at all was written to the preferences.
    EXPECT_FALSE(w.prefs.HasKey("level_id"));
    EXPECT_FALSE(w.prefs.HasKey("score"));
    EXPECT_EQ(w.player.Coins(), 0);

    ASSERT_NE(w.db.Execute("PRAGMA query_only = OFF"), Database::kError);
    w.player.EnterNewLevel(level);
    // The failed attempt left no solved row, so this one still counts as the first solve.
    EXPECT_TRUE(w.progress->play.DidSolveLevel(1046, {1}));
    EXPECT_EQ(w.player.score, 1);
    EXPECT_EQ(w.prefs.GetInt("score"), 1);
}

TEST_F(LevelPlayTest, ACoinPastThirtyTwoWrapsToBitZero) {
    std::vector<int> coins(33, 0);
    // Index 32 wraps to 32 mod 32 = 0, so p1 becomes 1; p2 still counts one coin.
    coins[32] = 1;
    w.progress->play.DidSolveLevel(1046, coins);
    EXPECT_EQ(w.Stats(1046)->p1, 1);
    EXPECT_EQ(w.Stats(1046)->p2, 1);
}

TEST_F(LevelPlayTest, ASolveIsUploadedAndMarkedOnlyWhenTheServerConfirms) {
    w.progress->play.DidSolveLevel(1046, {});
    EXPECT_EQ(w.server.posts.front(), "set_levelstats 1046 important");
    EXPECT_EQ(w.Stats(1046)->uploaded, 0);
    w.server.ReplyAll(false);
    // A refused upload leaves the row unmarked, which is how the check below finds it and sends it
    // again.
    EXPECT_EQ(w.Stats(1046)->uploaded, 0);

    w.progress->uploader.CheckLevelStatsToUpload(true);
    w.server.ReplyAll(true);
    EXPECT_EQ(w.Stats(1046)->uploaded, 1);
}

TEST_F(LevelPlayTest, TimeCountsWholeSecondsOnlyWhileUnsolved) {
    w.progress->play.AddTimeSpent(1046, 2.9f);
    w.progress->play.AddTimeSpent(1046, 0.5f);
    // Fractions are dropped per call and not carried over: 2.9 adds 2 and 0.5 adds 0, although the
    // sum is 3.4.
    EXPECT_EQ(w.Stats(1046)->time_spent, 2);
    EXPECT_EQ(w.server.posts.back(), "set_levelstats 1046 normal");

    w.progress->play.DidSolveLevel(1046, {});
    w.progress->play.AddTimeSpent(1046, 10.0f);
    // The 10 seconds after the solve are not added.
    EXPECT_EQ(w.Stats(1046)->time_spent, 2);
}

TEST_F(LevelPlayTest, BrokenTimesAreRefusedWithALoggedError) {
    testsupport::LogCapture log;
    for (float bad : {std::nanf(""), -3.0f, INFINITY}) w.progress->play.AddTimeSpent(1046, bad);
    // The times are refused before anything is stored, so not even an empty row appears.
    EXPECT_FALSE(w.Stats(1046));
    EXPECT_EQ(log.Count("AddTimeSpent: ignored time"), 3);
}

TEST_F(LevelPlayTest, RestartsCountOnlyOnUnlockedLevels) {
    w.progress->play.DidRestartLevel(1046);
    EXPECT_EQ(w.Stats(1046)->restarts, 0);
    EXPECT_EQ(w.player.TotalLevelAttempts(), 0);
    EXPECT_TRUE(w.server.posts.empty());

    w.progress->unlocks.UnlockLevel(1046, false);
    // Unlocking sends a post of its own; without this the list would hold more than the restart.
    w.server.posts.clear();
    w.progress->play.DidRestartLevel(1046);
    EXPECT_EQ(w.Stats(1046)->restarts, 1);
    EXPECT_EQ(w.player.TotalLevelAttempts(), 1);
    EXPECT_EQ(w.server.posts, std::vector<std::string>{"restart 1046"});
}

TEST_F(LevelPlayTest, UnlockingAnOpenLevelWritesAndSendsNothing) {
    w.progress->unlocks.UnlockLevel(1046, false);
    w.progress->unlocks.UnlockLevel(1046, false);
    // The one post comes from the first call; the second finds the level already open.
    EXPECT_EQ(w.server.posts.size(), 1u);
}

class StageUnlockTest : public ::testing::Test {
protected:
    ProgressWorld w;
    void SetUp() override {
        // Sorts before stage 106, so opening the first level must pass over a stage that has none.
        w.AddStage(105, 1, 0.5); // holds no level
        w.AddStage(106, 1, 1.0);
        w.AddStage(107, 1, 2.0);
        w.AddStage(300, 2, 1.0);
        w.AddLevel(1046, 106, 0.0);
        w.AddLevel(1047, 106, 1.0);
        w.AddLevel(1100, 107, 0.0);
        w.AddLevel(1814, 300, 0.0);
    }
    bool Unlocked(int id) {
        const auto row = w.Stats(id);
        // A level without a row counts as locked.
        return row && row->unlocked == 1;
    }
};

TEST_F(StageUnlockTest, ANewPlayerGetsTheFirstLevelOfEachMap) {
    w.progress->stages.CheckUnlockStages();
    EXPECT_TRUE(Unlocked(1046));
    EXPECT_TRUE(Unlocked(1814));
    EXPECT_FALSE(Unlocked(1047));
    EXPECT_FALSE(Unlocked(1100));
    EXPECT_FALSE(w.progress->locks.IsStageLocked(106));
    EXPECT_TRUE(w.progress->locks.IsStageLocked(105));
}

TEST_F(StageUnlockTest, APlayerWithASolvedLevelGetsNothingNew) {
    LevelStats solved;
    solved.level_id = 1047;
    solved.unlocked = solved.solved = 1;
    w.PutStats(solved);
    w.progress->stages.CheckUnlockStages();
    // The solved level 1047 keeps 1046 closed, but it says nothing about the very hard map, which
    // still gets its first level.
    EXPECT_FALSE(Unlocked(1046));
    EXPECT_TRUE(Unlocked(1814));
}

TEST_F(StageUnlockTest, UnlockStagesOpensEveryStageUpToTheGivenOne) {
    w.AddStage(108, 1, 3.0);
    w.AddLevel(1200, 108, 0.0);
    w.progress->stages.UnlockStages(107);
    // The given stage is included; stage 108 sorts after it and stays closed.
    EXPECT_TRUE(Unlocked(1100));
    EXPECT_FALSE(Unlocked(1200));
}

} // namespace

namespace {

// Two uploads of one row in flight: the older one's answer must not mark
// the newer values as uploaded.
TEST_F(LevelPlayTest, AnAnswerToAnOlderUploadLeavesNewerValuesToUpload) {
    w.progress->unlocks.UnlockLevel(1046, true);
    w.progress->play.AddTimeSpent(1046, 30.0f);
    ASSERT_EQ(w.server.PendingReplies(), 2u);
    // This confirms the upload made by the unlock, which was sent before the 30 seconds were
    // added, so the row must stay unmarked.
    w.server.ReplyOldest(true);
    EXPECT_EQ(w.Stats(1046)->uploaded, 0);
    w.server.ReplyOldest(false);
    EXPECT_EQ(w.Stats(1046)->uploaded, 0);
    // With both earlier answers used up, this sends the current values, and their confirmation may
    // mark the row.
    w.progress->uploader.CheckLevelStatsToUpload(false);
    w.server.ReplyOldest(true);
    EXPECT_EQ(w.Stats(1046)->uploaded, 1);
}

} // namespace

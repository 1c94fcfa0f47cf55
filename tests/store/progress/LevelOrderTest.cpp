/*
 * Pins down the order of levels and stages: the numbers and names derived from it, and the level
 * that follows a given one. SetUp writes the stages and levels, then the numbering and search
 * parts of one Progress read them. Order comes from sort_order, and levels in review are passed
 * over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/store/progress/World.h"

namespace {

// Main-map stages 1..4 (ids 201..204) with 5, 10, 15 and 20 levels; level ids
// are stage id * 100 + place. Stage 300 is on the very hard map.
class LevelOrderTest : public ::testing::Test {
protected:
    ProgressWorld w;
    void SetUp() override {
        const int sizes[] = {5, 10, 15, 20};
        for (int s = 0; s < 4; ++s) {
            const int stage = 201 + s;
            w.AddStage(stage, 1, s + 1.0);
            // Steps of 0.5 leave gaps for extra levels: a sort value of 1.2 falls between place 2
            // at 1.0 and place 3 at 1.5.
            for (int i = 1; i <= sizes[s]; ++i) w.AddLevel(stage * 100 + i, stage, i * 0.5);
        }
        w.AddStage(300, 2, 1.0);
        w.AddLevel(30001, 300, 0.0);
    }
    NextLevelSearch& search() { return w.progress->next; }
};

TEST_F(LevelOrderTest, AnalyticsNumbersRunOverTheFirstStages) {
    struct Case {
        int level;
        std::optional<LevelAnalyticsInfo> info;
    };
    // The last number runs on across the main-map stages: 20403 is 5 + 10 + 15 + 3 = 33. The very
    // hard map and unknown ids have no numbers.
    const Case cases[] = {
        {20403, LevelAnalyticsInfo(3, 4, 33)},
        {20102, LevelAnalyticsInfo(2, 1, 2)},
        {20210, LevelAnalyticsInfo(10, 2, 15)},
        {20301, LevelAnalyticsInfo(1, 3, 16)},
        {30001, std::nullopt},
        {424242, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto info = w.progress->numbering.GetLevelAnalyticsInfo(c.level);
        ASSERT_EQ(info.has_value(), c.info.has_value()) << c.level;
        if (!info) continue;
        EXPECT_EQ(info->level_number_in_stage, c.info->level_number_in_stage) << c.level;
        EXPECT_EQ(info->stage_number, c.info->stage_number) << c.level;
        EXPECT_EQ(info->unique_level_number, c.info->unique_level_number) << c.level;
    }
}

TEST_F(LevelOrderTest, LevelNamesCountLiveLevelsOfListedStages) {
    w.AddLevel(20399, 203, 0.1, 1); // in review, before the third stage's first level
    // The level in review sorts first in its stage but takes no place, so 20307 stays number 7.
    EXPECT_EQ(w.progress->numbering.GetNameOfLevel(20307), "Level 3 - 7");
    EXPECT_EQ(w.progress->numbering.GetNameOfLevel(20399), "Level ID: 20399");
    EXPECT_EQ(w.progress->numbering.GetNameOfLevel(5), "Level ID: 5");
}

TEST_F(LevelOrderTest, NextLevelIsTheFollowingLiveLevelOfTheStage) {
    w.AddLevel(20199, 201, 1.2, 1); // in review: skipped
    const NextLevelInfo next = search().FindNextLevelInfo(20102, true);
    EXPECT_EQ(next.level_id, 20103);
    EXPECT_EQ(next.stage_id, 201);
    EXPECT_FALSE(next.stageWillBeUnlocked);
}

TEST_F(LevelOrderTest, AfterAStageTheNextStageStartsEvenWithoutAStatisticsRow) {
    // Stage 202's first level was never played: it has no row.
    const NextLevelInfo next = search().FindNextLevelInfo(20105, true);
    EXPECT_EQ(next.level_id, 20201);
    EXPECT_EQ(next.stage_id, 202);
    EXPECT_TRUE(next.stageWillBeUnlocked);
    // The target is the same with false; the argument only affects whether the stage is reported
    // as about to be unlocked.
    EXPECT_FALSE(search().FindNextLevelInfo(20105, false).stageWillBeUnlocked);
}

TEST_F(LevelOrderTest, BelowTheSolvedThresholdTheSearchKeepsAnUnsolvedUnlockedLevel) {
    w.db.Execute("UPDATE Stage SET required_score_to_unlock = 50 WHERE id = 202");
    LevelStats solved;
    solved.level_id = 20105;
    solved.unlocked = solved.solved = 1;
    w.PutStats(solved);
    // One solved level does not meet the requirement of 50, and no other level is unlocked and
    // unsolved yet, so the search answers with its own starting level.
    EXPECT_EQ(search().FindNextLevelInfo(20105, true).level_id, 20105); // keep same

    LevelStats open;
    open.level_id = 20103;
    open.unlocked = 1;
    w.PutStats(open);
    // Now 20103 is open and unsolved, so it is chosen although it comes before the level just
    // played.
    const NextLevelInfo next = search().FindNextLevelInfo(20105, true);
    EXPECT_EQ(next.level_id, 20103);
    EXPECT_FALSE(next.stageWillBeUnlocked);
}

TEST_F(LevelOrderTest, AnUnknownLevelIsAnsweredUnchanged) {
    testsupport::LogCapture log;
    // Unknown ids come back as given, with stage 0; GetNextLevelInfo returns an empty result
    // instead.
    const NextLevelInfo next = search().FindNextLevelInfo(777, true);
    EXPECT_EQ(next.level_id, 777);
    EXPECT_EQ(next.stage_id, 0);
    EXPECT_EQ(search().FindNextLockedLevelInfo(777, true).level_id, 777);
    EXPECT_EQ(search().FindNextUnsolvedLevel(777), 777);
    EXPECT_FALSE(search().GetNextLevelInfo(777));
}

TEST_F(LevelOrderTest, StagesByNumberAndIndex) {
    auto& n = w.progress->numbering;
    EXPECT_EQ(n.GetStageNumber(203), 3);
    // Indexes start at 0 within a stage's own map, while stage numbers start at 1.
    EXPECT_EQ(n.GetStageIndex(300), 0);
    EXPECT_EQ(n.GetStageId(0, false), 201);
    EXPECT_EQ(n.GetStageId(0, true), 300);
    // An index past the last stage gives -1.
    EXPECT_EQ(n.GetStageId(9, false), -1);
    EXPECT_EQ(n.GetLastStage()->id, 204);
    EXPECT_TRUE(search().IsLastLeveOfCurrentStage(20105));
    EXPECT_FALSE(search().IsLastLeveOfCurrentStage(20104));
}

} // namespace

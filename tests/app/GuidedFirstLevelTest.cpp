/*
 * Runs the game on an empty data folder and steers it with made-up touches, one engine frame per
 * touch. The fixture waits until the first level shows, and each test then reads the tutorial
 * dialog away before it touches the level. From there one test watches the hand, one traces the
 * stored path to a win, and one asks for a hint after play has begun. Checks look at the live game
 * as well as at what the session stored.
 */
#include <gtest/gtest.h>

#include "core/solution/TutorialHand.h"
#include "level/solution/SolutionDriver.h"
#include "screens/TutorialManager.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"

// A new player's first start, on the shipped first level and its stored
// solution: the guided drag with its dialog, the hand and the first touch.
namespace {

constexpr int kFirstLevel = 1046;
// The stored solution's finger path on that level.
constexpr glm::vec2 kPathStart{20.0f, 43.0f};
constexpr glm::vec2 kPathEnd{38.0f, 43.0f};

class GuidedFirstLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test works on a level that
        // never showed.
        ASSERT_TRUE(run.RunUntilLevelShown());
        ASSERT_EQ(run.game().levelData->level_id, kFirstLevel);
    }
    GameManager& game() { return run.game(); }
    void ReadTheDialog() { ASSERT_TRUE(run.ReadTutorialDialog()); }
    glm::vec2 Screen(glm::vec2 world) { return game().mapping().WorldToScreen(world); }
    void Finger(glm::vec2 world, glm::vec2 deltaWorld, engine::TouchPhase phase) {
        const glm::vec2 at = Screen(world);
        // The delta is the difference of two mapped points, so a fixed offset in the mapping
        // cancels out. At (21, 43) with a delta of (1, 0) it is the pixel distance from (20, 43).
        // The id stays 1 throughout, which makes all phases one finger.
        run.engine.input().SetTouches({{1, at, at - Screen(world - deltaWorld), phase}});
        run.engine.Frame(GameRun::frame);
    }
    // Down at `from`, a unit per frame to `to`, and up there.
    void Trace(glm::vec2 from, glm::vec2 to) {
        Finger(from, {0.0f, 0.0f}, engine::TouchPhase::Began);
        const glm::vec2 step = glm::normalize(to - from);
        glm::vec2 at = from;
        // Stops within a unit of the end, so no step overshoots. From x = 20 to 38 the loop makes
        // 17 moves, up to 37, and the move below covers the last unit.
        while (glm::distance(at, to) > 1.0f) {
            at += step;
            Finger(at, step, engine::TouchPhase::Moved);
        }
        Finger(to, to - at, engine::TouchPhase::Moved);
        Finger(to, {0.0f, 0.0f}, engine::TouchPhase::Ended);
        // Without this the ended touch would still be in the list when later frames run.
        run.engine.input().SetTouches({});
    }

    // Declared before `run`, which is built from its path: members are destroyed in reverse, so
    // the game goes before its folder.
    testsupport::TempDir data;
    GameRun run{data.path()};
};

} // namespace

TEST_F(GuidedFirstLevel, OpensPausedWithTheFirstStepsDialogThenTheHandWalksThePath) {
    EXPECT_TRUE(game().physicsPaused);
    EXPECT_TRUE(game().isPlayingSolution);
    EXPECT_TRUE(game().solutions().player.guidance.solutionDragTut);
    ASSERT_NE(TutorialManager::instance, nullptr);
    EXPECT_EQ(TutorialManager::instance->currentFtueLevel, FtueStepsEnum::Step1);
    ReadTheDialog();
    EXPECT_EQ(run.session.playerData()->FtueLevel(), static_cast<int>(FtueStepsEnum::Step2));
    TutorialHand& hand = *game().tutHand;
    ASSERT_TRUE(game().solution && !game().solution->sectionList.empty());
    const std::vector<DragPos>& path = game().solution->sectionList[0].dragList;
    // Points 1 and 2 are read below, so at least three are needed.
    ASSERT_GT(path.size(), 2u) << "a path the hand can walk";
    // It shows from the point after the finger's and walks on point by point.
    ASSERT_TRUE(run.RunUntil([&] { return hand.State() == "hand" && hand.Position().x > 0.0f; }, 120));
    EXPECT_EQ(glm::vec2(hand.Position()), path[1].ToVector2());
    ASSERT_TRUE(run.RunUntil([&] { return glm::vec2(hand.Position()) == path[2].ToVector2(); }, 10));
    EXPECT_TRUE(game().physicsPaused) << "nothing moves before the first touch";
    EXPECT_FALSE(game().isShowingSolution);
}

TEST_F(GuidedFirstLevel, TracingTheRecordedPathWinsTheLevel) {
    ReadTheDialog();
    Trace(kPathStart, kPathEnd);
    EXPECT_FALSE(game().physicsPaused);
    // The finished trace has moved the cursor from section 0 on to the next.
    EXPECT_EQ(game().solutions().player.cursor.solutionSectionIndex, 1);
    ASSERT_TRUE(run.RunUntil([] { return UIManager::state == GameState::levelCompletedView; }, 60 * 60));
    EXPECT_TRUE(run.session.localDB()->IsLevelSolved(kFirstLevel));
}

TEST_F(GuidedFirstLevel, TheHintButtonRestartsIntoTheGuidedDragAndSpendsNothing) {
    ReadTheDialog();
    // Ends the opening pause, so that the pause checked after the hint must come from the restart
    // and isn't left over from the start.
    run.Touch(run.engine.input().screenSize * 0.5f);
    ASSERT_FALSE(game().physicsPaused);
    PlayerData& player = *run.session.playerData();
    // A stock above zero, so that spending one would show.
    player.SetSolutions(3);
    const int restarts = game().restarts;
    game().solutions().hint.HintButtonTapped(false);
    ASSERT_TRUE(run.RunUntilLevelShown());
    EXPECT_TRUE(game().physicsPaused);
    EXPECT_TRUE(game().isPlayingSolution);
    EXPECT_TRUE(game().solutions().player.guidance.solutionDragTut);
    EXPECT_EQ(game().solutions().player.cursor.solutionDragIndex, 0);
    EXPECT_EQ(player.Solutions(), 3);
    const std::optional<LevelStats> stats = run.session.localDB()->GetLevelStats(kFirstLevel);
    // No stats row at all counts as not unlocked too.
    EXPECT_TRUE(!stats || stats->solution_unlocked == 0);
    EXPECT_EQ(game().restarts, restarts) << "not the restart button";
}

/*
 * Checks how a stored solution is replayed and when the hint button may start one. Solutions are
 * built in memory and given to the player directly, or stored as JSON text for the hint button to
 * load. A playback takes one frame per physics step, shows a finger path where a section has one,
 * and then moves to the next section. The fake store keeps balance changes and unlocks in plain
 * fields, so a test can tell a paid replay from a free one.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/solution/SolutionJson.h"
#include "engine/Time.h"
#include "level/solution/ISolutionStore.h"
#include "level/solution/SolutionDriver.h"
#include "objects/BreakableRockScript.h"
#include "tests/level/RuntimeFixture.h"

namespace {

// Notes the game time of its break instead of bursting.
class TimedRock : public BreakableRockScript {
public:
    std::vector<double> brokenAt;
    void BreakNow(glm::vec3, glm::vec3) override { brokenAt.push_back(engine::Time::time()); }
};

// One entry per frame; `index` names the obstacle it acts on and must match the index given to
// AddRock.
SolutionPlaybackFrame Frame(PlaybackAction action, int index = 0) {
    SolutionPlayback entry;
    entry.item = PlaybackItem::obstacle;
    entry.i = index;
    entry.action = action;
    return SolutionPlaybackFrame{{entry}};
}

Solution OneSection(std::vector<SolutionPlaybackFrame> frames) {
    Solution solution;
    solution.sectionList.push_back({std::move(frames), {}});
    return solution;
}

// Stored texts, statistics and the balance from plain maps.
class FakeSolutionStore : public ISolutionStore {
public:
    explicit FakeSolutionStore(PlayerData& player) : player_(player) {}
    std::map<int, std::string> texts;
    std::map<int, LevelStats> stats;
    std::vector<int> unlocked;
    int spent = 0;

    std::optional<std::string> SolutionText(int id) override {
        // A level without text gives nullopt, which differs from a text that holds no sections.
        return texts.count(id) ? std::optional<std::string>(texts[id]) : std::nullopt;
    }
    std::optional<LevelStats> FindLevelStats(int id) override {
        return stats.count(id) ? std::optional<LevelStats>(stats[id]) : std::nullopt;
    }
    void EnsureSolutionRow(int) override {}
    void SaveSolution(int id, const std::string& json) override { texts[id] = json; }
    void DeleteSolution(int id) override { texts.erase(id); }
    bool ChangeSolutionBalance(int delta) override {
        // Spending comes in as a negative delta: -1 raises `spent` by 1 and takes a balance of 2
        // down to 1.
        spent -= delta;
        player_.SetSolutions(player_.Solutions() + delta);
        return true;
    }
    void MarkSolutionUnlocked(int id) override { unlocked.push_back(id); }

private:
    PlayerData& player_;
};

constexpr int kLevel = 1050;

} // namespace

class SolutionPlaybackTest : public ::testing::Test, public RuntimeFixture {
public:
    // `solutions` is already built when this body runs, and it could take `player` because the
    // fixture base is constructed before it.
    SolutionPlaybackTest() { game->solutions().SetStore(&solutions); }

    TimedRock* AddRock(int index) {
        engine::GameObject* object = engine.scene().CreateObject("BreakableRock", game->obstaclesParent);
        auto* rock = object->AddComponent<TimedRock>();
        rock->index = index;
        // Being a child of the obstacles' parent is not enough: the rock is also entered in the
        // level's own object list.
        game->levelObjects.Add(object);
        return rock;
    }
    // Plays `solution` from the next frame on; returns the time of its first step.
    double StartPlayback(Solution solution) {
        game->solutions().player.BeginPlayback(std::move(solution));
        RunFrames(1); // the playback starts at the end of this frame
        EXPECT_TRUE(game->solutions().player.Started());
        // The playback has started but not stepped, so its first step falls one fixed interval
        // after the current one.
        return engine::Time::fixedTime() + engine::Time::fixedDeltaTime();
    }

    FakeSolutionStore solutions{player};
};

TEST_F(SolutionPlaybackTest, TwoBreaksInARowGoOffOneAndTwoTenthsAfterTheNextStep) {
    Play(WithMiners(1, 0, kLevel));
    TimedRock* first = AddRock(3);
    TimedRock* second = AddRock(4);
    const double start = StartPlayback(OneSection(
        {Frame(PlaybackAction::Break, 3), Frame(PlaybackAction::Break, 4), Frame(PlaybackAction::Default, 0)}));
    // Frames one and two carry the breaks at `start` and one step later. The delays are measured
    // from the third frame, two steps after `start`, so consecutive breaks are spread out from a
    // common moment.
    const double thirdStep = start + 2 * engine::Time::fixedDeltaTime();
    RunFrames(30);
    ASSERT_EQ(first->brokenAt.size(), 1u);
    ASSERT_EQ(second->brokenAt.size(), 1u);
    // The allowance is just over one 0.02 second step, since a break can only land on a step.
    EXPECT_NEAR(first->brokenAt[0] - thirdStep, 0.1, 0.021);
    EXPECT_NEAR(second->brokenAt[0] - thirdStep, 0.2, 0.021);
    EXPECT_LT(first->brokenAt[0], second->brokenAt[0]);
}

TEST_F(SolutionPlaybackTest, BreaksAmongTheLastEntriesStillHappen) {
    Play(WithMiners(1, 0, kLevel));
    TimedRock* rock = AddRock(5);
    // No frame follows the break, so it must not wait for a later frame that never comes.
    StartPlayback(OneSection({Frame(PlaybackAction::Default, 0), Frame(PlaybackAction::Break, 5)}));
    RunFrames(30);
    EXPECT_EQ(rock->brokenAt.size(), 1u);
}

TEST_F(SolutionPlaybackTest, APlaybackEndsAfterTheLastSectionAndResumesPhysics) {
    Play(WithMiners(1, 0, kLevel));
    StartPlayback(OneSection({Frame(PlaybackAction::Default, 0), Frame(PlaybackAction::Pickup, 0)}));
    // Two frames of playback fit into five steps, with room for the end to be noticed.
    RunFrames(5);
    EXPECT_FALSE(game->isPlayingSolution);
    EXPECT_FALSE(game->physicsPaused);
}

TEST_F(SolutionPlaybackTest, AFingerPathIsShownAndAnAutomaticLiftMovesOn) {
    Play(WithMiners(1, 0, kLevel));
    Solution solution = OneSection({Frame(PlaybackAction::Default, 0)});
    // The section has a playback frame and a path, so it cannot finish by playback alone: the path
    // must be traced as well.
    solution.sectionList[0].dragList = {DragPos(glm::vec2(10.0f, 40.0f)), DragPos(glm::vec2(12.0f, 40.0f))};
    solution.sectionList.push_back({{Frame(PlaybackAction::Default, 0)}, {}});
    StartPlayback(solution);
    RunFrames(3);
    SolutionDriver& driver = game->solutions();
    EXPECT_TRUE(game->isShowingSolution);
    EXPECT_EQ(driver.player.cursor.solutionSectionIndex, 0);
    // An early lift leaves the path to trace.
    driver.TouchEnded();
    EXPECT_EQ(driver.player.cursor.solutionSectionIndex, 0);
    // Three seconds of automatic touching trace both points and then lift, which completes the
    // section.
    for (int i = 0; i < 3; ++i) driver.autoTouch.Tick(1.0f);
    EXPECT_EQ(driver.player.cursor.solutionSectionIndex, 1);
    EXPECT_FALSE(game->isShowingSolution);
}

TEST_F(SolutionPlaybackTest, AutomaticTouchesAdvanceOneThenTheTimeScale) {
    Play(WithMiners(1, 0, kLevel));
    Solution solution = OneSection({});
    // Twelve points from x = 5 to 16, more than the six that the four ticks below cover, so the
    // path's end does not cut an advance short.
    for (int k = 0; k < 12; ++k) solution.sectionList[0].dragList.push_back(DragPos(glm::vec2(5.0f + k, 40.0f)));
    StartPlayback(solution);
    RunFrames(1);
    ASSERT_TRUE(game->isShowingSolution);
    SolutionDriver& driver = game->solutions();
    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) {
        const int before = driver.player.cursor.solutionDragIndex;
        // The tick is given 3.0 each time, yet the first three advances are single points. Only
        // the fourth moves by three.
        driver.autoTouch.Tick(3.0f);
        steps.push_back(driver.player.cursor.solutionDragIndex - before);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 3}));
}

class HintButton : public SolutionPlaybackTest {
public:
    // Goes through the real JSON conversion, so the button has to parse the text as it would a
    // stored one.
    void Stored() { solutions.texts[kLevel] = SolutionJson::ToJson(OneSection({Frame(PlaybackAction::Default, 0)})); }
    void Unlocked() {
        LevelStats row;
        // Tests that skip this leave the level without a statistics row, which counts as not
        // unlocked.
        row.solution_unlocked = 1;
        solutions.stats[kLevel] = row;
    }
};

TEST_F(HintButton, AnUnlockedSolutionReplaysWithoutSpending) {
    Play(WithMiners(1, 0, kLevel));
    Stored();
    Unlocked();
    // With an empty balance the replay can only start if the unlock makes it free.
    player.SetSolutions(0);
    game->solutions().hint.HintButtonTapped(false);
    EXPECT_TRUE(game->isPlayingSolution);
    EXPECT_EQ(UIManager::state, GameState::gameView);
    EXPECT_EQ(solutions.spent, 0);
    EXPECT_TRUE(solutions.unlocked.empty());
}

TEST_F(HintButton, WithNoSolutionsAndNoUnlockTheShopOpensAndNothingIsSpent) {
    Play(WithMiners(1, 0, kLevel));
    Stored();
    player.SetSolutions(0);
    game->solutions().hint.HintButtonTapped(false);
    EXPECT_FALSE(game->isPlayingSolution);
    // The shop takes the place of the playback; the balance is not driven below zero.
    EXPECT_EQ(UIManager::state, GameState::shopView);
    EXPECT_EQ(solutions.spent, 0);
}

TEST_F(HintButton, TheFirstPaidHintSpendsOneAndUnlocksTheLevel) {
    Play(WithMiners(1, 0, kLevel));
    Stored();
    player.SetSolutions(2);
    game->solutions().hint.HintButtonTapped(false);
    EXPECT_TRUE(game->isPlayingSolution);
    // The payment, the new balance and the unlock are checked together: 2 becomes 1, one is spent
    // and the level is recorded once.
    EXPECT_EQ(solutions.spent, 1);
    EXPECT_EQ(player.Solutions(), 1);
    EXPECT_EQ(solutions.unlocked, std::vector<int>{kLevel});
}

TEST_F(HintButton, NoStoredOrAnEmptySolutionDoesNothing) {
    Play(WithMiners(1, 0, kLevel));
    // The balance would cover a hint, so the missing playback must come from the solution: first
    // none, then an empty section list, then text that does not parse. None of the three may cost
    // anything.
    player.SetSolutions(3);
    game->solutions().hint.HintButtonTapped(false);
    solutions.texts[kLevel] = "{\"sectionList\":[]}";
    game->solutions().hint.HintButtonTapped(false);
    solutions.texts[kLevel] = "not a solution";
    game->solutions().hint.HintButtonTapped(false);
    EXPECT_FALSE(game->isPlayingSolution);
    EXPECT_EQ(solutions.spent, 0);
}

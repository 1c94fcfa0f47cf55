/*
 * Tests when a step of play is worth a frame in a recorded solution. After BeginRecording, the
 * driver's Step gathers entries from the level's objects through "RecordChanges" and drops a frame
 * that stays empty. StepMover is such an object, with its movement set by one flag, which lets the
 * driver tests choose the steps that count. MinerRecording goes round the driver and calls a
 * miner's handler directly to find the limits at which it writes an entry.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/solution/SolutionPlaybackFrame.h"
#include "level/solution/SolutionDriver.h"
#include "miners/MinerScript.h"
#include "miners/SolutionPlaybackHandler.h"
#include "tests/level/RuntimeFixture.h"

namespace {

// A level object that writes an entry only in the steps it moved.
class StepMover : public engine::Component {
public:
    bool moved = false;

protected:
    void Awake() override {
        Answer("RecordChanges", [this](const std::any& arg) {
            // The pointer form of any_cast gives null when the argument holds another type, so
            // such a call adds nothing instead of throwing.
            auto* frame = std::any_cast<SolutionPlaybackFrame*>(&arg);
            if (moved && frame && *frame) (*frame)->pList.emplace_back();
        });
    }
};

} // namespace

class SolutionRecording : public ::testing::Test, public LevelBuildFixture {
public:
    SolutionRecording() { UIManager::state = GameState::gameView; }
    ~SolutionRecording() override { UIManager::state = GameState::loading; }

    StepMover* AddMover() {
        return engine.scene().CreateObject("Miner", game->minersParent)->AddComponent<StepMover>();
    }
    const std::vector<SolutionPlaybackFrame>& Frames(std::size_t section = 0) {
        return game->solution->sectionList.at(section).playbackFrames;
    }
};

// Of the three steps the middle one alone has movement, so one frame with one entry must remain; a
// frame per step would give three.
TEST_F(SolutionRecording, AStepInWhichNothingMovedAddsNoFrame) {
    StepMover* mover = AddMover();
    game->solutions().recorder.BeginRecording();
    game->solutions().Step();
    mover->moved = true;
    game->solutions().Step();
    mover->moved = false;
    game->solutions().Step();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0].pList.size(), 1u);
}

TEST_F(SolutionRecording, EachLiftOpensASectionAfterTheFingerPath) {
    StepMover* mover = AddMover();
    mover->moved = true;
    SolutionDriver& driver = game->solutions();
    driver.recorder.BeginRecording();
    driver.Step();
    driver.TouchBegan();
    EXPECT_TRUE(game->physicsPaused);
    EXPECT_FALSE(driver.TouchMoved({1.0f, 2.0f}));
    // Drag points are stored as whole hundredths cut towards zero: -0.016 becomes -1.6 and then
    // -1, where rounding would give -2.
    EXPECT_FALSE(driver.TouchMoved({-0.016f, 2.5f}));
    driver.TouchEnded();
    EXPECT_FALSE(game->physicsPaused);
    // This step comes after the lift, so its frame goes to section 1, while the finger's path
    // stays with section 0.
    driver.Step();

    ASSERT_EQ(game->solution->sectionList.size(), 2u);
    EXPECT_EQ(Frames(0).size(), 1u);
    EXPECT_EQ(game->solution->sectionList[0].dragList, (std::vector<DragPos>{{100, 200}, {-1, 250}}));
    EXPECT_EQ(Frames(1).size(), 1u);
    EXPECT_TRUE(game->solution->sectionList[1].dragList.empty());
}

TEST_F(SolutionRecording, NothingIsRecordedOutsideARecording) {
    AddMover()->moved = true;
    game->solutions().Step();
    EXPECT_FALSE(game->solution.has_value());
}

// A miner's entry: the state, the distance it moved, and whether it counts.
class MinerRecording : public ::testing::TestWithParam<std::tuple<MinerState, float, bool>> {};

TEST_P(MinerRecording, SmallMovesCountOnlyWhileTheMinerWorks) {
    const auto [state, move, expected] = GetParam();
    engine::Engine engine;
    engine::GameObject* object = engine.scene().CreateObject("Miner");
    MinerScript* miner = object->AddComponent<MinerScript>();
    SolutionPlaybackHandler* handler = object->AddComponent<SolutionPlaybackHandler>(*miner);
    miner->state = state;
    miner->index = 2;
    miner->lastPos = object->transform().position();

    // lastPos moves only with an entry, so small steps add up: one step each.
    const int steps = expected ? 3 : 1;
    // At 0.019 a second step would lie 0.038 from lastPos, beyond the limit between 0.019 and
    // 0.021, and would be recorded. The case that expects no entry therefore takes a single step.
    for (int step = 1; step <= steps; ++step) {
        object->transform().setPosition(object->transform().position() + glm::vec3(move, 0.0f, 0.0f));
        SolutionPlaybackFrame frame;
        handler->RecordChanges(frame);
        ASSERT_EQ(frame.pList.size(), expected ? 1u : 0u) << "step " << step;
        if (!expected) continue;
        EXPECT_EQ(frame.pList[0].item, PlaybackItem::miner);
        EXPECT_EQ(frame.pList[0].i, 2);
        EXPECT_EQ(frame.pList[0].minerState, static_cast<int>(state));
    }
}

// The walking rows bracket the distance limit from both sides. Drilling and picking use a move of
// 0, so there the state alone brings the entry.
INSTANTIATE_TEST_SUITE_P(States, MinerRecording,
                         ::testing::Values(std::make_tuple(MinerState::walking, 0.019f, false),
                                           std::make_tuple(MinerState::walking, 0.021f, true),
                                           std::make_tuple(MinerState::drilling, 0.0f, true),
                                           std::make_tuple(MinerState::picking, 0.0f, true)));

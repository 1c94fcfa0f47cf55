/*
 * Sends a miner from x = 0 into an exit at x = 3 and watches what the level host is told. The
 * tests either call CheckIfMinerWillExit themselves or let him walk there. The host's list of
 * exits shows when the exit was reported, and the EXIT coroutine shows whether the walk in is
 * still going on.
 */
#include <gmock/gmock.h>

#include "engine/Scene.h"
#include "miners/motions/CoroutineHandler.h"
#include "tests/miners/pathfinding/LevelFixture.h"

using namespace minertest;

namespace {

class ExitWalk : public MinerLevel {
public:
    MinerScript* miner = nullptr;
    void Build() {
        Floor();
        Exit(3.0f, 0.0f);
        miner = Spawn(0.0f, 0.0f);
        Frames(2);
    }
};

struct LooksCase {
    const char* name;
    bool body;
    bool spot;
};

class ExitWithLooks : public ExitWalk, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(ExitWithLooks, TheExitIsReportedOnceAboutTwoSecondsAfterTheCelebrationStarts) {
    Build();
    // The walk in must cope with a miner who lacks the body renderer or the lamp, and report at
    // the same time as with both.
    if (!GetParam().body) miner->thisRenderer = nullptr;
    if (!GetParam().spot) scene.Destroy(miner->rotateYObject->Find("Helmet/Lamp"));
    Frames(1);
    const double start = Now();
    miner->CheckIfMinerWillExit();
    EXPECT_EQ(miner->state, MinerState::exiting);
    // Running on past the report shows that no second one follows and that the miner ends exactly
    // on the exit.
    Frames(300);
    ASSERT_EQ(levelHost.exits.size(), 1u);
    EXPECT_EQ(levelHost.exits[0], miner);
    EXPECT_NEAR(levelHost.exitTimes[0] - start, 2.0, 0.06);
    EXPECT_EQ(miner->gameObject().layer, PhysicsLayer::GetHiddenLayer());
    EXPECT_EQ(miner->bodyCollider->gameObject().layer, PhysicsLayer::GetHiddenLayer());
    EXPECT_EQ(miner->Position(), glm::vec2(3.0f, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitWithLooks,
                         ::testing::Values(LooksCase{"allLooks", true, true}, LooksCase{"noBody", false, true},
                                           LooksCase{"noSpot", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitWalk, WhileRecordingTheWalkInEndsWhenTheExitIsReported) {
    Build();
    levelHost.recording = true;
    miner->CheckIfMinerWillExit();
    ASSERT_GE(Until([&] { return !levelHost.exits.empty(); }, 200), 0);
    Frames(1);
    EXPECT_FALSE(miner->coroutineHandler->IsRunning(BehaviourTypeCoroutine::EXIT));
}

TEST_F(ExitWalk, OtherwiseTheMinerFadesOnForTheRestOfTheWalkIn) {
    Build();
    miner->CheckIfMinerWillExit();
    ASSERT_GE(Until([&] { return !levelHost.exits.empty(); }, 200), 0);
    Frames(1);
    EXPECT_TRUE(miner->coroutineHandler->IsRunning(BehaviourTypeCoroutine::EXIT));
    // Left alone, the coroutine ends by itself and adds no second report.
    Frames(200);
    EXPECT_FALSE(miner->coroutineHandler->IsRunning(BehaviourTypeCoroutine::EXIT));
    EXPECT_EQ(levelHost.exits.size(), 1u);
}

TEST_F(ExitWalk, AMinerWalkingIntoTheExitTakesIt) {
    Build();
    // Nothing calls CheckIfMinerWillExit here, so the walk itself has to set the exit off.
    EXPECT_GE(Until([&] { return !levelHost.exits.empty(); }, 300), 0);
    EXPECT_EQ(miner->state, MinerState::exiting);
}

} // namespace

/*
 * Checks that burning kills a miner at once with a single reported death, that he is switched off
 * about 1.25 seconds later, and that a second burn can't displace the first.
 */
#include <gmock/gmock.h>

#include "miners/motions/CoroutineHandler.h"
#include "tests/miners/pathfinding/LevelFixture.h"

using namespace minertest;

namespace {

class Burning : public MinerLevel {
public:
    MinerScript* miner = nullptr;
    void Build() {
        Floor();
        miner = Spawn(0.0f, 0.0f);
        Frames(2);
    }
};

TEST_F(Burning, ABurntMinerDiesAndIsSwitchedOffAfterTheDissolve) {
    Build();
    const double start = Now();
    miner->StartBurning();
    EXPECT_EQ(miner->state, MinerState::dead);
    EXPECT_EQ(levelHost.DeathsOf(miner), 1);
    const int frames = Until([&] { return !miner->gameObject().activeSelf(); }, 200);
    ASSERT_GE(frames, 0);
    EXPECT_NEAR(Now() - start, 1.25, 0.06);
}

TEST_F(Burning, ASecondBurnIsRefusedSoTheRunningOneStaysInHand) {
    Build();
    miner->StartBurning();
    Frames(5);
    // Both ways of starting a burn are tried while the first one runs; had either replaced its
    // handle, the stop below would miss it and the miner would be switched off.
    miner->StartCoroutine(BehaviourTypeCoroutine::BURN);
    miner->StartBurning();
    EXPECT_EQ(levelHost.DeathsOf(miner), 1);
    // Stopping the burn must stop the one that runs.
    miner->StopCoroutine(BehaviourTypeCoroutine::BURN);
    Frames(100);
    EXPECT_TRUE(miner->gameObject().activeSelf());
}

} // namespace

/*
 * Follows the eye pictures step by step through a blink and a bounce, and checks what burning does
 * to the eyes and limbs. The picture tests run to a known moment, then Watch turns what is shown
 * into runs of equal pictures, so that order and length can both be compared with BlinkFrames at
 * 0.02 s a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "miners/body/EyeScript.h"
#include "miners/body/Ragdoll.h"
#include "tests/miners/MinerCaveFixture.h"

using namespace minertest;

namespace {

class Eyes : public MinerCave {
public:
    MinerScript* miner = nullptr;
    EyeScript* eyes = nullptr;
    void SetUp() override {
        Floor();
        miner = Spawn(0.0f, 0.0f);
        eyes = miner->eyeScript;
        ASSERT_NE(eyes, nullptr);
        Frames(1);
    }
    // The pictures shown from now on, one entry per change, with the steps each was held.
    std::vector<std::pair<glm::vec2, int>> Watch(int steps) {
        // Looks before it steps, so the picture showing at the call is counted from that moment;
        // the last run may be cut short by the end of the watch.
        std::vector<std::pair<glm::vec2, int>> seen;
        for (int i = 0; i < steps; ++i) {
            if (seen.empty() || seen.back().first != eyes->shown()) seen.push_back({eyes->shown(), 0});
            ++seen.back().second;
            Frames(1);
        }
        return seen;
    }
};

TEST_F(Eyes, HoldTheOpenEyeForARandomTimeThenBlinkThroughThePictures) {
    EXPECT_GE(eyes->time, EyeScript::kMinOpen);
    EXPECT_LE(eyes->time, EyeScript::kMaxOpen);
    const auto frames = EyeScript::BlinkFrames();
    // Run to the first blink: the first picture after the open hold.
    ASSERT_GE(Until([&] { return eyes->shown() != frames[0]; }, 300), 0);
    // Eight steps cover four pictures of two steps (0.04 s) each; the hold is checked for the
    // first three.
    const auto seen = Watch(8);
    ASSERT_GE(seen.size(), 4u);
    for (std::size_t i = 0; i + 1 < 4; ++i) {
        EXPECT_EQ(seen[i].first, frames[i + 1]) << "picture " << i + 1;
        EXPECT_EQ(seen[i].second, 2) << "each picture shows for 0.04 s";
    }
    EXPECT_EQ(eyes->leftEye->transform().localScale(), eyes->rightEye->transform().localScale());
}

TEST_F(Eyes, OpenWideForFourTenthsOfASecondWhenTheMinerCatchesFire) {
    const auto frames = EyeScript::BlinkFrames();
    eyes->Bounce();
    const auto seen = Watch(40);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, frames[EyeScript::kBounceFrame]);
    EXPECT_EQ(seen[0].second, 22) << "0.4 s on the wide picture, then its own 0.04 s turn";
    EXPECT_EQ(seen[1].first, frames[EyeScript::kBounceFrame + 1]);
}

TEST_F(Eyes, ABurntMinerLosesItsEyesAndItsBodyStopsTumbling) {
    miner->StartBurning();
    // After 0.1 s the limbs still tumble; by 0.3 s the bones have stopped and the eyes are off,
    // while the miner's own body stays simulated.
    Frames(5);
    ASSERT_TRUE(miner->ragdoll->isLoose());
    EXPECT_TRUE(miner->ragdoll->rigidBodies[0].body->simulated());
    Frames(10);
    EXPECT_FALSE(eyes->gameObject().activeSelf());
    for (const Ragdoll::Bone& bone : miner->ragdoll->rigidBodies) EXPECT_FALSE(bone.body->simulated());
    EXPECT_TRUE(miner->rigidBody->simulated());
}

} // namespace

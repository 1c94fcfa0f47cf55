#include <gtest/gtest.h>

#include <optional>

#include "miners/MinerScript.h"
#include "objects/GameOverScript.h"
#include "screens/GameOverTipScript.h"
#include "tests/level/RuntimeFixture.h"

namespace {

// A hall with a rock floor at y = 10 and rock walls at x = 0 and x = 40; a
// lose zone of `height` lies on the floor from x = 5 to x = 35 and the exit
// hangs out of reach, so the miner walks to and fro through the zone.
LevelData Hall(float height) {
    LevelData data = RuntimeFixture::EmptyLevel();
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 12; ++x)
            if (y < 2 || x < 2 || x > 9) data.soilItems[static_cast<std::size_t>(x + y * 12)] = 2;
    data.minerItems.push_back({{3.0f, 10.0f + 2.9f}, 1.0f, 0});
    data.exitItem.pos = {20.0f, 80.0f};
    Obstacle zone = RuntimeFixture::Make(ObstacleType::GameOver, {20.0f, 10.0f + height * 0.5f});
    zone.length = 30.0f;
    zone._height = height;
    data.obstacles.push_back(zone);
    return data;
}

class LoseZoneWalk : public ::testing::TestWithParam<float>, public RuntimeFixture {};

TEST_P(LoseZoneWalk, AFootWalkingInALowZoneLosesAfter75Steps) {
    Play(Hall(GetParam()));
    MinerScript* miner = game->minerList.at(0).get();
    auto* zone = game->obstaclesParent->GetComponentInChildren<GameOverScript>();
    ASSERT_NE(miner, nullptr);
    ASSERT_NE(zone, nullptr);
    GameOverTipScript::Show(false);

    std::optional<int> entered;
    int lostAt = -1;
    for (int step = 0; step < 400 && lostAt < 0; ++step) {
        RunFrames(1);
        // The foot is a circle of radius 0.5 at the miner's feet.
        const glm::vec2 feet = miner->Position();
        if (!entered && feet.x + 0.5f > 5.0f && feet.x - 0.5f < 35.0f) entered = step;
        if (GameOverTipScript::IsShown()) lostAt = step;
    }
    ASSERT_TRUE(entered) << "the miner never reached the zone";
    ASSERT_GE(lostAt, 0) << "the walk through the zone was never counted";
    EXPECT_LE(lostAt - *entered, GameOverScript::kStepsToLose + 1);
    EXPECT_GE(lostAt - *entered, GameOverScript::kStepsToLose - 1);
    EXPECT_EQ(miner->state, MinerState::walking) << "it walked in the zone, it did not hop through it";
}

INSTANTIATE_TEST_SUITE_P(Heights, LoseZoneWalk, ::testing::Values(2.0f, 2.5f, 4.0f));

} // namespace

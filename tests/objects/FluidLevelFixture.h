#pragma once
#include <gtest/gtest.h>

#include "BombLevelFixture.h"
#include "engine/Time.h"
#include "objects/WoodBoxScript.h"
#include "objects/fire/FlamableScript.h"

// The open cave (rock floor at y = 40, open from x = 0 to 40) with a pool
// standing on the floor, its basin from x = 20 to 40 and y = 40 to 48.
class FluidLevel : public ::testing::Test, public BombLevel {
protected:
    static constexpr glm::vec2 kPool{30.0f, 44.0f};

    static Obstacle Pool(ObstacleType type, glm::vec2 pos = kPool, float length = 20.0f, float height = 8.0f) {
        Obstacle pool = Make(type, pos);
        pool.length = length;
        pool.setHeight(height);
        return pool;
    }
    static Obstacle Box(glm::vec2 pos, float side = 4.0f) {
        Obstacle box = Make(ObstacleType::WoodBox, pos);
        box.length = side;
        return box;
    }
    static Obstacle Bomb(glm::vec2 pos, float radius = 1.5f) {
        Obstacle bomb = Make(ObstacleType::Bomb, pos);
        bomb.setBallRadius(radius);
        return bomb;
    }
    static LevelData With(std::vector<Obstacle> obstacles) {
        LevelData data = OpenCave();
        data.obstacles = std::move(obstacles);
        return data;
    }
    FlamableScript* FireOf(std::size_t i) const { return PropAt<FlamableScript>(i); }

    void PhysicsSteps(int n) {
        const auto target = engine::Time::fixedStepCount() + n;
        while (engine::Time::fixedStepCount() < target) engine.Frame(0.02f);
    }
    // Runs steps until `done` holds or `limit` steps went by; the steps taken.
    template <class Done>
    int StepsUntil(Done&& done, int limit) {
        for (int step = 0; step < limit; ++step) {
            if (done()) return step;
            PhysicsSteps(1);
        }
        return done() ? limit : -1;
    }
};

/*
 * Checks the sledgehammer's shape, weight and rest position, and that a recorded fall plays back
 * to the same pose. OneHammer describes an open cave with a single hammer, Build creates it, and
 * PhysicsSteps moves time on by a set number of fixed steps. Corners and PoseNow then turn the
 * object's state into world points and a position with an angle, which the tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "BombLevelFixture.h"
#include "TurnBetween.h"
#include "core/solution/Solution.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/solution/SolutionDriver.h"
#include "objects/SledgehammerScript.h"

namespace {

// The angle is in degrees, as eulerAngles gives it, and may wrap at 360, so compare two of them
// with TurnBetween.
struct Pose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;
};

// The corners of the hammer's body boxes in the world.
std::vector<glm::vec2> Corners(const engine::GameObject& hammer) {
    const glm::vec3 p = hammer.transform().position();
    const float a = glm::radians(hammer.transform().eulerAngles().z);
    // The hammer's own x and y axes in the world. Adding local.x of one and local.y of the other
    // rotates a corner; the object's scale is not applied.
    const glm::vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
    std::vector<glm::vec2> out;
    for (const auto* box : hammer.GetComponents<engine::BoxCollider2D>())
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f}) {
                const glm::vec2 local = box->offset() + glm::vec2(sx * box->size().x, sy * box->size().y);
                out.push_back(glm::vec2(p.x, p.y) + local.x * along + local.y * across);
            }
    return out;
}

} // namespace

class Sledgehammer : public ::testing::Test, public BombLevel {
protected:
    static LevelData OneHammer(float length, float rotation) {
        LevelData data = OpenCave();
        Obstacle o = Make(ObstacleType::Sledgehammer, {20.0f, 60.0f});
        o.length = length;
        o.rotation = rotation;
        data.obstacles.push_back(o);
        return data;
    }
    engine::GameObject* Hammer() const { return game->obstaclesParent->children().at(0); }
    Pose PoseNow() const {
        const glm::vec3 p = Hammer()->transform().position();
        return {{p.x, p.y}, Hammer()->transform().eulerAngles().z};
    }
    // Counts fixed steps and not frames, since a frame need not run exactly one step. The time
    // scale must be above zero, or the count would stand still and the loop would not end.
    void PhysicsSteps(int n) {
        const auto target = engine::Time::fixedStepCount() + n;
        while (engine::Time::fixedStepCount() < target) engine.Frame(0.02f);
    }
};

TEST_F(Sledgehammer, IsBuiltAtItsRecordsLengthHeadHeavyAndComesToRestOnTheFloor) {
    for (float length : {5.0f, 8.0f, 12.0f}) {
        SCOPED_TRACE(length);
        engine::Time::setTimeScale(0.0f); // measure it as built, before it falls
        Build(OneHammer(length, 0.0f));
        engine::Time::setTimeScale(1.0f);
        ASSERT_NE(Hammer()->GetComponent<SledgehammerScript>(), nullptr);
        ASSERT_TRUE(Hammer()->activeSelf());
        const std::vector<glm::vec2> built = Corners(*Hammer());
        ASSERT_FALSE(built.empty());
        // The hammer is built at rotation 0, so its extent along x is its full length.
        auto [left, right] =
            std::minmax_element(built.begin(), built.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        EXPECT_NEAR(right->x - left->x, length, 0.01f) << "handle end to head end";
        auto* body = Hammer()->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);

        PhysicsSteps(400);
        const glm::vec3 p = Hammer()->transform().position();
        const float a = glm::radians(Hammer()->transform().eulerAngles().z);
        // Projects the offset from the object's position to the centre of mass onto the handle's
        // direction. For length 8 it must exceed 0.8, towards the head.
        const float pull = glm::dot(body->worldCenterOfMass() - glm::vec2(p.x, p.y), {std::cos(a), std::sin(a)});
        EXPECT_GT(pull, 0.1f * length) << "most of its weight is in the head";
        EXPECT_LT(glm::length(body->velocity()), 0.05f);
        const std::vector<glm::vec2> rest = Corners(*Hammer());
        const float lowest =
            std::min_element(rest.begin(), rest.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; })->y;
        EXPECT_NEAR(lowest, 40.0f, 0.1f) << "lying on the rock floor, not in it";
        EXPECT_GT(Hammer()->transform().position().x, 0.0f);
        EXPECT_LT(Hammer()->transform().position().x, 40.0f);
    }
}

TEST_F(Sledgehammer, APlayedBackRecordingEndsInTheSamePose) {
    // Standing on its handle, leaning: it topples head first and bounces.
    const LevelData data = OneHammer(9.0f, 80.0f);
    constexpr int kSteps = 200;
    Build(data);
    const Pose start = PoseNow();
    game->solutions().recorder.BeginRecording();
    PhysicsSteps(kSteps);
    const Pose played = PoseNow();
    PhysicsSteps(1);
    ASSERT_TRUE(game->solution);
    // Copied, because the second Build sets the game up again before the recording is played.
    const Solution recorded = *game->solution;
    // Guards against an empty success: a hammer that never moved would match its playback
    // trivially.
    ASSERT_GT(glm::distance(start.position, played.position), 5.0f) << "it fell";
    ASSERT_GT(TurnBetween(start.angle, played.angle), 30.0f) << "and turned";

    game->isRecordingSolution = false;
    Build(data);
    game->solutions().player.BeginPlayback(recorded);
    // Runs 20 steps beyond the recorded frames, so the pose is read after playback has reached its
    // end.
    PhysicsSteps(static_cast<int>(recorded.sectionList.at(0).playbackFrames.size()) + 20);
    const Pose replayed = PoseNow();
    EXPECT_NEAR(replayed.position.x, played.position.x, 0.02f);
    EXPECT_NEAR(replayed.position.y, played.position.y, 0.02f);
    // Angles of 359.95 and 0.05 are 0.1 apart here, where a plain difference would give 359.9.
    EXPECT_LT(TurnBetween(replayed.angle, played.angle), 0.2f);
}

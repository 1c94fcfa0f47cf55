#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BombLevelFixture.h"
#include "TurnBetween.h"
#include "core/solution/Solution.h"
#include "engine/Time.h"
#include "level/solution/SolutionDriver.h"
#include "level/templates/ObstacleTemplateName.h"
#include "objects/ObstacleScript.h"
#include "objects/TrapDoorScript.h"

// A level with one prop of every mechanical kind, set moving by one cut:
// played back, its recording ends where the play ended, doors included.
namespace {

struct Pose {
    std::string name;
    glm::vec2 position{0.0f};
    float angle = 0.0f;
    bool door = false;
};

} // namespace

class MechanicalReplay : public ::testing::Test, public BombLevel {
protected:
    static LevelData EveryKind() {
        // Sand on a rock floor at y = 40; the props stand in it.
        std::vector<std::string> rows(4, "220000000022");
        rows.insert(rows.end(), 6, "221111111122");
        rows.insert(rows.end(), 8, "222222222222");
        LevelData data = Cave(rows);
        // A miner who never gets out, so the recording runs as long as the test.
        data.minerItems.push_back(Walker({38.0f, 42.9f}));
        data.exitItem.pos = {37.5f, 80.0f};
        auto add = [&](ObstacleType type, glm::vec2 pos, auto&& shape) {
            Obstacle o = Make(type, pos);
            shape(o);
            data.obstacles.push_back(o);
        };
        add(ObstacleType::Board, {6.0f, 66.0f}, [](Obstacle& o) { o.length = 8.0f; });
        add(ObstacleType::StoneBall, {3.0f, 60.0f}, [](Obstacle& o) { o.setBallRadius(1.0f); });
        add(ObstacleType::LavaBall, {12.0f, 60.0f}, [](Obstacle& o) { o.setBallRadius(1.0f); });
        add(ObstacleType::Trapdoor, {20.0f, 58.0f}, [](Obstacle& o) { o.length = 6.0f; });
        add(ObstacleType::SeeSaw, {30.0f, 62.0f}, [](Obstacle& o) {
            o.length = 10.0f;
            o.offset = 0.3f;
            o.mass = 2.0f;
        });
        add(ObstacleType::Cross, {8.0f, 48.0f}, [](Obstacle& o) { o.length = 6.0f; });
        add(ObstacleType::Cog, {30.0f, 48.0f}, [](Obstacle& o) { o.length = 5.0f; });
        add(ObstacleType::HeavyButton, {20.0f, 47.0f}, [](Obstacle& o) {
            o.length = 4.0f;
            o.radius = 1.0f;
        });
        add(ObstacleType::ArcWall, {20.0f, 70.0f}, [](Obstacle& o) {
            o.radius = 3.0f;
            o.length = 180.0f;
        });
        // Under the stone ball, which lands on it and is thrown to the right.
        add(ObstacleType::Bumper, {3.0f, 40.0f}, [](Obstacle& o) { o.rotation = -20.0f; });
        // Its air comes down past the see-saw and turns the cog; a replay shows no air,
        // only the poses it caused.
        add(ObstacleType::Wall, {36.0f, 78.0f}, [](Obstacle& o) {
            o.enumIndex = ObstacleTemplateName::kTurbineWall;
            o.rotation = 180.0f;
        });
        return data;
    }

    // The whole sand bed goes, so everything falls, turns and bumps.
    void Dig() { game->cutter().CutBoxHoleAt({20.0f, 55.0f}, {42.0f, 32.0f}, 0.0f, false); }

    std::vector<Pose> Poses() const {
        std::vector<Pose> out;
        for (engine::GameObject* o : game->obstaclesParent->children()) {
            const glm::vec3 p = o->transform().position();
            out.push_back({o->name, {p.x, p.y}, o->transform().eulerAngles().z, false});
            if (auto* trap = o->GetComponent<TrapDoorScript>(); trap && trap->door()) {
                const engine::Transform& t = trap->door()->transform();
                out.push_back({o->name + " door", {t.position().x, t.position().y}, t.eulerAngles().z, true});
            }
        }
        return out;
    }

    void PhysicsSteps(int n) {
        const auto target = engine::Time::fixedStepCount() + n;
        while (engine::Time::fixedStepCount() < target) engine.Frame(0.02f);
    }
};

TEST_F(MechanicalReplay, APlayedBackRecordingEndsWhereThePlayEnded) {
    constexpr int kSteps = 250;
    const LevelData data = EveryKind();
    Build(data);
    game->solutions().recorder.BeginRecording();
    Dig();
    // A frame is recorded as its step begins: the last one holds the poses
    // of the step before.
    PhysicsSteps(kSteps);
    const std::vector<Pose> played = Poses();
    PhysicsSteps(1);
    ASSERT_TRUE(game->solution);
    const Solution recorded = *game->solution;
    int bumps = 0;
    for (const auto& frame : recorded.sectionList.at(0).playbackFrames)
        for (const SolutionPlayback& entry : frame.pList)
            if (entry.action == PlaybackAction::Bump) ++bumps;
    EXPECT_GE(bumps, 1) << "the bumper fired";

    // Everything moved: a replay that only stood still would not pass.
    Build(data);
    const std::vector<Pose> start = Poses();
    ASSERT_EQ(start.size(), played.size());
    std::string moved;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (glm::distance(start[i].position, played[i].position) > 1.0f ||
            TurnBetween(start[i].angle, played[i].angle) > 5.0f)
            moved += start[i].name + ", ";
    EXPECT_EQ(moved, "Board, StoneBall, LavaBall, Trapdoor door, SeeSaw door, Cross door, Cog door, HeavyButton, ");

    game->isRecordingSolution = false;
    Build(data);
    game->solutions().player.BeginPlayback(recorded);
    const int frames = static_cast<int>(recorded.sectionList.at(0).playbackFrames.size());
    PhysicsSteps(frames + 20);
    const std::vector<Pose> replayed = Poses();
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(played[i].name);
        EXPECT_NEAR(replayed[i].position.x, played[i].position.x, 0.02f);
        EXPECT_NEAR(replayed[i].position.y, played[i].position.y, 0.02f);
        EXPECT_LT(TurnBetween(replayed[i].angle, played[i].angle), 0.2f);
    }
}

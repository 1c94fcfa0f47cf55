/*
 * Plays one level twice, first with a cut made while recording and then from that recording alone,
 * and compares how the obstacles ended. Burning builds the same level for both runs, Dig makes the
 * cut, and States takes a snapshot of the obstacles in the order of their parent's children, so an
 * index names the same prop in both runs. Recording has to begin before Dig, because the second
 * run makes no cut of its own and depends on the recorded one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FluidLevelFixture.h"
#include "core/solution/Solution.h"
#include "level/solution/SolutionDriver.h"
#include "objects/ObstacleScript.h"

// A level of lava, water and things that burn, set going by one cut: its
// recording, played back, ends with the same fires in the same places.
namespace {

// The fire number is the prop's FireState, or -1 for an obstacle without a FlamableScript;
// exploded stays false for one without a BombScript.
struct PropState {
    std::string name;
    glm::vec2 position{0.0f};
    int fire = -1;
    bool exploded = false;
};

} // namespace

class FireReplay : public FluidLevel {
protected:
    static LevelData Burning() {
        std::vector<std::string> rows(4, "220000000022");
        rows[1] = "222222222222";
        rows.insert(rows.end(), 6, "221111111122");
        rows.insert(rows.end(), 8, "222222222222");
        LevelData data = Cave(rows);
        // A miner walking to and fro on a shelf of rock above, so the
        // recording runs as long as the test.
        data.minerItems.push_back(Walker({20.0f, 85.9f}));
        data.exitItem.pos = {37.5f, 120.0f};
        // The order fixes the indices the test reads from States: 0 is the lava, 1 the water, 2
        // and 3 the lava's box and bomb, 4 and 5 the water's.
        data.obstacles = {Pool(ObstacleType::LavaBox, {9.0f, 44.0f}, 16.0f, 8.0f),
                          Pool(ObstacleType::WaterBox, {30.0f, 44.0f}, 16.0f, 8.0f),
                          Box({8.0f, 60.0f}),
                          Bomb({13.0f, 66.0f}),
                          Box({29.0f, 60.0f}),
                          Bomb({33.0f, 66.0f})};
        return data;
    }
    // The cut is 40 wide and 25 high about (20, 57.5), so it reaches from y = 45 to 70 and frees
    // the boxes at 60 and the bombs at 66 together.
    void Dig() { game->cutter().CutBoxHoleAt({20.0f, 57.5f}, {40.0f, 25.0f}, 0.0f, false); }

    std::vector<PropState> States() const {
        std::vector<PropState> out;
        for (engine::GameObject* o : game->obstaclesParent->children()) {
            const glm::vec3 p = o->transform().position();
            PropState s{o->name, {p.x, p.y}};
            if (auto* fire = o->GetComponent<FlamableScript>()) s.fire = static_cast<int>(fire->fireState);
            if (auto* bomb = o->GetComponent<BombScript>()) s.exploded = bomb->exploding;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(FireReplay, APlayedBackRecordingEndsWithTheSameFiresWhereThePlayEnded) {
    constexpr int kSteps = 260;
    const LevelData data = Burning();
    Build(data);
    game->solutions().recorder.BeginRecording();
    Dig();
    PhysicsSteps(kSteps);
    const std::vector<PropState> played = States();
    PhysicsSteps(1);
    ASSERT_TRUE(game->solution);
    ASSERT_EQ(UIManager::state, GameState::gameView) << "the level is still on";
    // Taken as a copy, because the level is built anew below before the recording is played.
    const Solution recorded = *game->solution;
    int fires = 0;
    for (const auto& frame : recorded.sectionList.at(0).playbackFrames)
        for (const SolutionPlayback& entry : frame.pList)
            if (entry.action == PlaybackAction::FireOn || entry.action == PlaybackAction::FireDone) ++fires;
    EXPECT_GE(fires, 2) << "fire was recorded";
    // The lava's box and bomb burnt; the water's box floats unburnt and its bomb stays whole.
    EXPECT_EQ(played[2].fire, static_cast<int>(FireState::dissolved));
    EXPECT_TRUE(played[3].exploded);
    EXPECT_EQ(played[4].fire, static_cast<int>(FireState::flamable));
    EXPECT_FALSE(played[5].exploded);

    game->isRecordingSolution = false;
    Build(data);
    game->solutions().player.BeginPlayback(recorded);
    const int frames = static_cast<int>(recorded.sectionList.at(0).playbackFrames.size());
    // One step for each recorded frame and 20 more, so the props have settled after the last entry
    // before they are compared.
    PhysicsSteps(frames + 20);
    const std::vector<PropState> replayed = States();
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(played[i].name + " " + std::to_string(i));
        EXPECT_NEAR(replayed[i].position.x, played[i].position.x, 0.05f);
        EXPECT_NEAR(replayed[i].position.y, played[i].position.y, 0.05f);
        EXPECT_EQ(replayed[i].fire, played[i].fire);
        EXPECT_EQ(replayed[i].exploded, played[i].exploded);
    }
}

/*
 * Checks what building a level leaves in the scene and in the runtime: props, miners, coins, sand,
 * theme and time step. Most tests follow one path: they take an empty level, add the few records
 * that matter, run Build for some frames and read the result from the game's lists or from the
 * children of the obstacle parent. Saved progress and level or stage records go into the fake
 * store before the build, since the build asks for them there. Tests that damage the templates
 * change the manager's asset list first and capture the log around the build.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "level/templates/PropsNotBuiltYet.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/terrain/CellGeometry.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainPath.h"
#include "engine/Time.h"
#include "objects/CoinScript.h"
#include "objects/ExitScript.h"
#include "objects/ObstacleScript.h"
#include "store/LevelState.h"
#include "support/TestSupport.h"
#include "tests/level/templates/LevelBuildFixture.h"

namespace {

// Fills every cell with sand and lays out one obstacle of each kind, six to a row: kind 7 lands at
// x = 4 + 1 * 6 = 10 and y = 8 + 1 * 12 = 20. A kind added to the enumeration joins by itself
// through kObstacleTypeCount. The second miner record is the monster, which is listed but not
// counted among the miners.
LevelData EveryKindLevel() {
    LevelData data = LevelBuildFixture::EmptyLevel();
    data.soilItems.assign(216, 1);
    for (int k = 0; k < kObstacleTypeCount; ++k) {
        const float x = 4.0f + static_cast<float>(k % 6) * 6.0f;
        const float y = 8.0f + static_cast<float>(k / 6) * 12.0f;
        data.obstacles.push_back(LevelBuildFixture::Make(static_cast<ObstacleType>(k), {x, y}));
    }
    data.minerItems.push_back({{10.0f, 60.0f}, 1.0f, 0});
    data.minerItems.push_back({{20.0f, 60.0f}, -1.0f, 1});
    return data;
}

using Snapshot = std::vector<std::tuple<std::string, glm::vec3, glm::vec3>>;

// Copies names and vectors instead of keeping pointers, so a snapshot stays usable after the next
// build has replaced the objects.
Snapshot TakeSnapshot(GameManager& game) {
    Snapshot out;
    for (engine::GameObject* o : game.levelObjects.Objects())
        out.emplace_back(o->name, o->transform().position(), o->transform().localScale());
    return out;
}

} // namespace

class LevelBuild : public ::testing::Test, public LevelBuildFixture {};

TEST_F(LevelBuild, EveryKindBuildsWithoutErrors) {
    testsupport::LogCapture log;
    Build(EveryKindLevel());
    EXPECT_FALSE(log.Contains("not found")) << "a kind has no template or behaviour";
    EXPECT_FALSE(game->buildRunning);

    // The props stand in the order of the level's records, and EveryKindLevel adds the kinds in
    // enumeration order, so child k must be kind k.
    const auto& props = game->obstaclesParent->children();
    ASSERT_EQ(props.size(), static_cast<std::size_t>(kObstacleTypeCount));
    for (int k = 0; k < kObstacleTypeCount; ++k) {
        const auto type = static_cast<ObstacleType>(k);
        const engine::GameObject* prop = props[static_cast<std::size_t>(k)];
        EXPECT_EQ(prop->name, ToString(type));
        // A kind the game cannot build yet keeps its place with an empty stand-in.
        EXPECT_EQ(prop->GetComponent<ObstacleScript>() != nullptr, !PropsNotBuiltYet::Contains(type)) << prop->name;
        EXPECT_EQ(prop->activeSelf(), !PropsNotBuiltYet::Contains(type)) << prop->name;
    }
    EXPECT_EQ(game->minerList.size(), 2u);
    EXPECT_EQ(game->totalMiners, 1); // the monster does not count
    ASSERT_TRUE(game->exitDoor);
    EXPECT_EQ(game->exitDoor->gameObject().name, "Exit");
}

TEST_F(LevelBuild, BuildingTwiceGivesTheSameObjectsAndPositions) {
    engine::Time::setTimeScale(0.0f); // compare what the build placed, before any physics step
    Build(EveryKindLevel());
    const Snapshot first = TakeSnapshot(*game);
    // There is no CleanupLevel in between: the equal sizes below show that setting up a level
    // clears the previous one, where leftovers would make the second snapshot longer.
    Build(EveryKindLevel());
    const Snapshot second = TakeSnapshot(*game);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& [name, pos, scale] = first[i];
        EXPECT_EQ(std::get<0>(second[i]), name) << i;
        // Compared exactly, without a tolerance, so any randomness or drift in placing the objects
        // fails here.
        EXPECT_EQ(std::get<1>(second[i]), pos) << name;
        EXPECT_EQ(std::get<2>(second[i]), scale) << name;
    }
}

TEST_F(LevelBuild, CleanupLeavesTheEmptyScene) {
    // One frame runs before counting, so objects that the components make when they first run
    // belong to the baseline.
    RunFrames(1);
    const std::size_t empty = engine.scene().ObjectCount();
    Build(EveryKindLevel());
    ASSERT_GT(engine.scene().ObjectCount(), empty);
    game->CleanupLevel();
    // Gives removals that wait for the end of a frame the chance to finish before the objects are
    // counted.
    RunFrames(1);
    EXPECT_EQ(engine.scene().ObjectCount(), empty);
    EXPECT_TRUE(game->goldList.empty());
    EXPECT_TRUE(game->minerList.empty());
}

TEST_F(LevelBuild, HalfStepLevelKeepsItsStepUntilCleanup) {
    LevelData data = EmptyLevel();
    data.halfTimeStep = true;
    Build(data);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    game->CleanupLevel();
    // The fixed step is shared engine state and not part of the level, so without this reset the
    // next level would inherit the halved step.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// The stone yields three coins, numbered 0 to 2, and the loose coin follows as number 3. The saved
// bits 0b1010 have bits 1 and 3 set, so the stone's second coin and the loose coin come up as
// already collected, which gives the list 0, 1, 0, 1.
TEST_F(LevelBuild, CoinsOfAStoneTakeConsecutiveNumbersAtTheStonesPlace) {
    LevelData data = EmptyLevel();
    data.obstacles = {Make(ObstacleType::GoldStone, {10, 30}), Make(ObstacleType::GoldCoin, {20, 30})};
    store.stats[1046].p1 = 0b1010;
    Build(data);

    EXPECT_EQ(game->goldList, (std::vector<int>{0, 1, 0, 1}));
    std::vector<CoinScript*> coins;
    for (engine::GameObject* o : game->levelObjects.Objects())
        if (auto* coin = o->GetComponent<CoinScript>()) coins.push_back(coin);
    ASSERT_EQ(coins.size(), 4u);
    // Sorted by coin number, so the checks do not depend on the order in which the scene objects
    // were registered.
    std::sort(coins.begin(), coins.end(), [](auto* a, auto* b) { return a->goldIndex < b->goldIndex; });
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(coins[static_cast<std::size_t>(i)]->goldIndex, i);
        EXPECT_EQ(coins[static_cast<std::size_t>(i)]->collected(), i == 1 || i == 3) << "coin " << i;
    }
    EXPECT_TRUE(coins[0]->inStone);
    EXPECT_EQ(coins[0]->index, 2 + 1); // after the level's two obstacles
    EXPECT_EQ(coins[3]->value(), 1);
}

// The saved bits mark only coin 0. Coin 32 has no bit of its own in a 32-bit mask, and a shift by
// 32 can wrap round to bit 0 on common processors, which would show it as collected along with the
// first coin.
TEST_F(LevelBuild, CoinsPastThirtyTwoDoNotShareTheFirstCoinsBit) {
    LevelData data = EmptyLevel();
    for (int i = 0; i < 33; ++i) data.obstacles.push_back(Make(ObstacleType::GoldCoin, {4.0f + i, 30}));
    store.stats[1046].p1 = 1;
    Build(data);
    ASSERT_EQ(game->goldList.size(), 33u);
    EXPECT_EQ(game->goldList[0], 1);
    EXPECT_EQ(game->goldList[32], 0);
}

// Holds the radius written in the record and the radius expected after the build; the latter is
// compared for gold nuggets only, so the other kinds leave it at 0.
struct CoinValueCase {
    ObstacleType type;
    float ballRadius;
    float builtRadius;
    int value;
};

class CoinValues : public LevelBuild, public ::testing::WithParamInterface<CoinValueCase> {};

// A nugget's radius is kept between 1 and 5, and the values match its square rounded up: 7 becomes
// 5 and is worth 25, 0 becomes 1 and is worth 1, and 1.5 gives 2.25 and so 3. The other kinds have
// fixed values.
TEST_P(CoinValues, FollowTheKindAndSize) {
    const CoinValueCase c = GetParam();
    LevelData data = EmptyLevel();
    Obstacle o = Make(c.type, {20, 30});
    o.setBallRadius(c.ballRadius);
    data.obstacles = {o};
    Build(data);
    // Read from the game's own level data, because the build writes the value and the corrected
    // radius there and the record made above stays as it was.
    const Obstacle& built = game->levelData->obstacles[0];
    EXPECT_EQ(built.coinValue, c.value);
    if (c.type == ObstacleType::GoldNugget) {
        EXPECT_FLOAT_EQ(built.ballRadius(), c.builtRadius);
        // The scale is the diameter, hence twice the radius.
        EXPECT_FLOAT_EQ(game->obstaclesParent->children()[0]->transform().localScale().x, 2 * c.builtRadius);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoinValues,
                         ::testing::Values(CoinValueCase{ObstacleType::GoldNugget, 7.0f, 5.0f, 25},
                                           CoinValueCase{ObstacleType::GoldNugget, 0.0f, 1.0f, 1},
                                           CoinValueCase{ObstacleType::GoldNugget, 1.5f, 1.5f, 3},
                                           CoinValueCase{ObstacleType::Diamond, 0.0f, 0.0f, 10},
                                           CoinValueCase{ObstacleType::DiamondNugget, 0.0f, 0.0f, 10},
                                           CoinValueCase{ObstacleType::GoldCoin, 0.0f, 0.0f, 1}));

TEST_F(LevelBuild, LoneSandCellLosesItsFourCorners) {
    LevelData data = EmptyLevel();
    data.exitItem.pos = {-100.0f, -100.0f}; // its room cut stays clear of the cell
    // Cells are stored row by row, 12 to a row: column 4 of row 6 is index 4 + 6 * 12 = 76, the
    // cell that PolyAt(4, 6) returns below.
    data.soilItems[4 + 6 * 12] = 1;
    Build(data);
    SandPoly* cell = game->terrain()->PolyAt(4, 6);
    ASSERT_NE(cell, nullptr);
    const glm::vec2 c = CellGeometry::CellCentre(4, 6);
    const float hw = CellGeometry::CellWidth() / 2, hh = CellGeometry::CellHeight() / 2;
    // Takes an offset from the cell's centre in world units; the outline is kept in units a
    // hundred times smaller, hence the factor on both coordinates.
    auto inside = [&](float dx, float dy) {
        return cell->outline().Contains(TerrainPath::PointFrom((c.x + dx) * 100.0f, (c.y + dy) * 100.0f));
    };
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // Tests a point 0.1 inside the corner in both directions, close enough to fall within
            // even a small cut.
            EXPECT_FALSE(inside(sx * (hw - 0.1f), sy * (hh - 0.1f))) << "corner " << sx << "," << sy;
            // A corner cut takes only the corner: the edges next to it stay.
            EXPECT_TRUE(inside(sx * (hw - 0.1f), 0.0f));
            EXPECT_TRUE(inside(0.0f, sy * (hh - 0.1f)));
        }
}

TEST_F(LevelBuild, MissingTemplateIsLoggedAndSkipped) {
    auto& list = prefabs->levelAssets.obstaclesPrefabsList;
    list.erase(std::remove_if(list.begin(), list.end(), [](const ObjectTemplate& t) { return t.name == "MetalBox"; }),
               list.end());
    // The templates registered earlier must go as well, or MetalBox would still be found there.
    // The coin in this level still builds afterwards, so its template is found again through the
    // shortened list.
    prefabs->prefabs.clear();
    LevelData data = EmptyLevel();
    data.obstacles = {Make(ObstacleType::MetalBox, {10, 30}), Make(ObstacleType::GoldCoin, {20, 30})};
    testsupport::LogCapture log;
    Build(data);
    EXPECT_TRUE(log.Contains("prefab not found:MetalBox"));
    // Nothing is left in the box's place: without a template not even an empty object is made, and
    // the build goes on to the coin.
    EXPECT_EQ(game->obstaclesParent->children().size(), 1u);
    EXPECT_EQ(game->goldList.size(), 1u);
}

TEST_F(LevelBuild, EveryPropKindIsBuiltAndKeepsItsRecordsPlace) {
    LevelData data = EmptyLevel();
    Obstacle hammer = Make(ObstacleType::Sledgehammer, {10, 30});
    hammer.length = 8.0f;
    Obstacle pool = Make(ObstacleType::WaterBox, {20, 20});
    pool.length = 10.0f;
    pool._height = 4.0f;
    // The same hammer is listed twice, so two equal records must still give two separate props.
    data.obstacles = {hammer, hammer, pool, Make(ObstacleType::GoldCoin, {30, 30})};
    // With no kind left in the set, the conditional checks of EveryKindBuildsWithoutErrors demand
    // a script and an active object of every prop.
    for (int k = 0; k < kObstacleTypeCount; ++k)
        EXPECT_FALSE(PropsNotBuiltYet::Contains(static_cast<ObstacleType>(k)))
            << ToString(static_cast<ObstacleType>(k));
    testsupport::LogCapture log;
    Build(data);
    EXPECT_FALSE(log.Contains("cannot be built yet"));
    const auto& props = game->obstaclesParent->children();
    ASSERT_EQ(props.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(props[i]->activeSelf()) << props[i]->name;
        EXPECT_NE(props[i]->GetComponentInChildren<engine::Collider2D>(), nullptr) << props[i]->name;
    }
    EXPECT_EQ(game->FindObstacleInstance(game->levelData->obstacles[0])->kind(), ObstacleType::Sledgehammer);
    EXPECT_EQ(game->FindObstacleInstance(game->levelData->obstacles[3])->kind(), ObstacleType::GoldCoin);
    EXPECT_EQ(game->goldList.size(), 1u);
}

// The rungs are at least 4 high, so a record of 2 is raised to 4 while one of 8 stays. The
// trigger's centre still divides by the record's own height: 8 gives (0.5 + 0.15) * 8 = 5.2, and 2
// gives (0.5 + 0.6) * 4 = 4.4. With the foot at y = 10 the bottom marker sits at 11 both times,
// and the top marker at 18 or 14.
TEST_F(LevelBuild, ALaddersRungsBeginAboveItsFootAndItsMarkersSitAtItsEnds) {
    // record height, rungs' height, trigger centre above the record's position
    const struct {
        float height, rungs, centre;
    } cases[] = {{8.0f, 8.0f, (0.5f + 1.2f / 8.0f) * 8.0f}, {2.0f, 4.0f, (0.5f + 1.2f / 2.0f) * 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        LevelData data = EmptyLevel();
        Obstacle ladder = Make(ObstacleType::Ladder, {20, 10});
        ladder._height = c.height;
        data.obstacles = {ladder};
        Build(data);
        engine::GameObject* built = game->obstaclesParent->children().at(0);
        auto* box = built->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->size().y, c.rungs);
        EXPECT_FLOAT_EQ(box->offset().y, c.centre);
        EXPECT_FLOAT_EQ(built->Find("bottom")->transform().position().y, 11.0f);
        EXPECT_FLOAT_EQ(built->Find("top")->transform().position().y, 10.0f + c.rungs);
    }
}

TEST_F(LevelBuild, TemplateWithoutBehaviourStopsItsSetup) {
    for (ObjectTemplate& t : prefabs->levelAssets.obstaclesPrefabsList)
        if (t.name == "GoldNugget") t.behaviour = Behaviour::None;
    // Registers the templates again so that the changed behaviour reaches the build.
    prefabs->RegisterTemplates();
    LevelData data = EmptyLevel();
    data.obstacles = {Make(ObstacleType::GoldNugget, {10, 30})};
    testsupport::LogCapture log;
    Build(data);
    EXPECT_TRUE(log.Contains("obstacle not found:GoldNugget"));
    EXPECT_TRUE(game->goldList.empty());
    // Unlike a missing template, a missing behaviour leaves the object in the scene; only its
    // setup stops, before the nugget is entered as a coin.
    EXPECT_EQ(game->obstaclesParent->children().size(), 1u);
}

TEST_F(LevelBuild, ThemeComesFromTheLevelsStage) {
    for (int i = 0; i < 3; ++i) {
        Theme t;
        t.index = i;
        game->themePack.themeList.push_back(t);
    }
    Level level;
    level.id = 1046;
    level.stage_id = 0; // read as stage 1
    store.levels[1046] = level;
    Stage stage;
    stage.id = 1;
    stage.theme_index = 2;
    store.stages[1] = stage;
    Build(EmptyLevel());
    EXPECT_EQ(game->theme.index, 2);
    // Only indices 0 to 2 exist, so 7 falls back to the first theme.
    game->SetTheme(7);
    EXPECT_EQ(game->theme.index, 0);
}

// Picking up a coin marks the coin itself in both states, but the game's list records it only when
// the level is live. Both passes reuse the same id, so the second also shows that the state is
// read afresh at each build.
TEST_F(LevelBuild, OnlyLiveLevelsCreditCollectedCoins) {
    LevelData data = EmptyLevel();
    data.obstacles = {Make(ObstacleType::GoldCoin, {20, 30})};
    for (LevelState state : {LevelState::InReview, LevelState::Live}) {
        Level level;
        level.id = 1046;
        level.state = static_cast<int>(state);
        store.levels[1046] = level;
        Build(data);
        auto* coin = game->obstaclesParent->children()[0]->GetComponent<CoinScript>();
        coin->Pickup();
        EXPECT_TRUE(coin->collected());
        EXPECT_EQ(game->goldList[0], state == LevelState::Live ? 1 : 0);
    }
}

/*
 * Sets off a single bomb in small caves and checks what the blast does to its surroundings and how
 * its flash appears. Each test builds a level with the bomb as obstacle 0, calls ExplodeNow and
 * reads sand, miners, props and velocities, mostly before a physics step has run. Distances are
 * compared with the hole's radius of 8.8: things inside are destroyed, things beyond it are at
 * most thrown. The flash is found among the level's objects, and a camera has to exist before the
 * blast for it to be drawn.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "BombLevelFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "meta/TaskTracker.h"
#include "objects/BreakableStoneScript.h"
#include "objects/CoinScript.h"
#include "objects/Explosion.h"

namespace {

// A bomb of ball radius 2 on the floor: reach 4.4, a hole of radius 8.8.
constexpr glm::vec2 kBomb{20.0f, 42.0f};

// Adds the eight solid rows beneath the cave; at 5 units a row they put the floor's top at y = 40.
// The sand itself is in the rows the caller passes.
std::vector<std::string> WithSand(std::vector<std::string> rows) {
    rows.insert(rows.end(), 8, "222222222222");
    return rows;
}

} // namespace

// Gives the blast tests the distance to the bomb, with depth counted, and the current flash. The
// flash is null once it has left the level, which is how its end is seen.
class Blast : public ::testing::Test, public BombLevel {
protected:
    float DistanceToBomb(const engine::Component& c) const {
        return glm::distance(c.transform().position(), BombAt(0)->transform().position());
    }
    Explosion* Flash() const {
        for (engine::GameObject* o : game->levelObjects.Objects())
            if (auto* flash = o->GetComponent<Explosion>()) return flash;
        return nullptr;
    }
};

TEST_F(Blast, CutsItsHoleKillsTheMinerInItAndThrowsTheRestAway) {
    // Sand over the bomb (x 15 to 25, y 45 to 60).
    LevelData data = Cave(WithSand({"220000000022", "220000000022", "220000000022", "220000000022", "220000000022",
                                    "220000000022", "220001100022", "220001100022", "220001100022", "220000000022"}));
    data.minerItems = {Walker({14.0f, 41.0f}), Walker({2.5f, 41.0f})};
    data.obstacles.push_back(Make(ObstacleType::Bomb, kBomb));
    Obstacle box = Make(ObstacleType::WoodBox, {30.0f, 41.0f});
    box.length = 2.0f;
    data.obstacles.push_back(box);
    Build(data);
    MinerScript* near = MinerAt(0);
    MinerScript* far = MinerAt(1);
    // Miners are listed apart from obstacles, so the crate is prop 1, right after the bomb. It
    // stands 10 to the right, outside the hole but still within the blast's push.
    auto* crate = PropAt<ObstacleScript>(1);
    ASSERT_TRUE(SandAt({20.0f, 50.0f}));
    ASSERT_LT(glm::distance(near->Position(), kBomb), 8.8f);
    ASSERT_GT(glm::distance(far->Position(), kBomb), 8.8f);

    BombAt(0)->ExplodeNow(false);
    // The points lie straight above the bomb at y = 42, so their heights give the distances: 50 is
    // inside 8.8 and 51.6 is outside. Both are in the same block of sand, which shows that the
    // hole ends between them.
    EXPECT_FALSE(SandAt({20.0f, 50.0f})) << "8 from the bomb";
    EXPECT_TRUE(SandAt({20.0f, 51.6f})) << "9.6 from the bomb";
    EXPECT_TRUE(SandAt({17.0f, 58.0f}));
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(far->IsAlive());
    EXPECT_LT(far->rigidBody->velocity().x, -1.0f) << "knocked away from the bomb";
    EXPECT_GT(crate->rigidBody->velocity().x, 2.0f);
    Steps(50);
    EXPECT_TRUE(far->IsAlive());
}

TEST_F(Blast, BreaksRockAndStonesInItsHoleAndOnlyThrowsStonesFurtherAway) {
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::Bomb, kBomb), Make(ObstacleType::BreakableRock, {15.0f, 42.5f}),
                      Make(ObstacleType::BreakableRock, {2.5f, 42.5f}), Make(ObstacleType::GoldStone, {26.0f, 42.0f}),
                      Make(ObstacleType::GoldStone, {35.0f, 42.0f})};
    Build(data);
    auto* nearRock = PropAt<BreakableRockScript>(1);
    auto* farRock = PropAt<BreakableRockScript>(2);
    auto* nearStone = PropAt<BreakableStoneScript>(3);
    auto* farStone = PropAt<BreakableStoneScript>(4);
    // The rock's distance includes its depth: 5 in x, 0.5 in y and 5 in z make about 7.1, still
    // inside the hole.
    ASSERT_LT(DistanceToBomb(*nearRock), 8.8f);
    ASSERT_LT(DistanceToBomb(*nearStone), 8.8f);
    ASSERT_GT(DistanceToBomb(*farStone), 8.8f);
    ASSERT_FALSE(nearStone->coins.empty());
    // A copy, so the coins can be followed after their stone has broken.
    std::vector<engine::Ref<CoinScript>> freed = nearStone->coins;
    // The coins inside are plain props: they count, their stones do not.
    const int coins = static_cast<int>(nearStone->coins.size() + farStone->coins.size());
    int barrels = 0;
    // The tracker is static and the handler holds a reference to a local counter, so it must be
    // removed before the test ends. No assertion that could leave the test early stands between
    // the two calls.
    const auto token = TaskTracker::UpdateTracker.Subscribe([&](TaskTypeEnum type, int) {
        if (type == TaskTypeEnum::ExplodeBarrel) ++barrels;
    });

    BombAt(0)->ExplodeNow(false);
    TaskTracker::UpdateTracker.Unsubscribe(token);
    EXPECT_FALSE(nearRock->gameObject().activeSelf());
    EXPECT_TRUE(farRock->gameObject().activeSelf());
    EXPECT_FALSE(nearStone->gameObject().activeSelf());
    for (const auto& coin : freed) {
        ASSERT_TRUE(coin);
        EXPECT_FALSE(coin->inStone);
        EXPECT_TRUE(coin->gameObject().activeInHierarchy()) << "the coins outlive their stone";
    }
    EXPECT_TRUE(farStone->gameObject().activeSelf());
    EXPECT_GT(farStone->rigidBody->velocity().x, 1.0f);
    for (const auto& coin : farStone->coins) EXPECT_TRUE(coin && coin->inStone);
    // One event is expected for each coin, those still inside the unbroken far stone included. The
    // bomb, the rocks and the stones add none.
    EXPECT_EQ(barrels, coins) << "neither bombs nor breakables count as barrels";
}

TEST_F(Blast, FlashesAtTheBombsSizeAndGoesAfterThreeSeconds) {
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Bomb, kBomb));
    Build(data);
    BombAt(0)->ExplodeNow(false);
    Explosion* flash = Flash();
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->transform().localScale().x, 0.8f);
    EXPECT_EQ(flash->image, nullptr) << "nothing is drawn without a camera";
    // The cast cuts off any fraction, so two more steps make up for rounding: three seconds are
    // 150 steps, and 152 are run.
    Steps(static_cast<int>(Explosion::lifeSeconds / 0.02f) + 2);
    EXPECT_EQ(Flash(), nullptr);
}

TEST_F(Blast, FlashesOnTheGameViewsScreenOverWhereTheBombWas) {
    // The camera is made before the level and the blast, because the flash gets its image only
    // when there is one.
    engine::GameObject* eye = engine.scene().CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    // Looking at the cave a little to the left of the bomb.
    eye->transform().setPosition({kBomb.x - 4.0f, kBomb.y, -60.0f});
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Bomb, kBomb));
    Build(data);
    BombAt(0)->ExplodeNow(false);
    Explosion* flash = Flash();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->image, nullptr);
    EXPECT_GT(flash->image->particleCount(), 0);
    EXPECT_GT(flash->currentPos.x, 1.0f) << "right of the screen's centre";
    EXPECT_NEAR(flash->currentPos.y, 0.0f, 1.0f);
    // Measured from the camera, the flash is 1 unit ahead, while the bomb was about 62 away, so it
    // is placed on the screen and not at the bomb.
    const glm::vec3 onScreen = flash->transform().position() - eye->transform().position();
    EXPECT_NEAR(onScreen.z, 1.0f, 0.001f) << "on the screen's plane, in front of the level";
    EXPECT_GT(onScreen.x, 0.0f);
}

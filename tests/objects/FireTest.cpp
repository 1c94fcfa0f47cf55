/*
 * Follows a FlamableScript through its states: flamable, burning, then either dissolving and
 * dissolved, or healing and flamable again once it is put out. A fire starts from contact with
 * lava, counted in TestContact, or straight from FireOn, which lets a test begin its count at a
 * known step. The FireParty in fp holds the counter for burning and healing and the emitters that
 * show flames. Most checks stand a step or two on either side of a change of state, so they depend
 * on exact step counts.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "FluidLevelFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "objects/IceBoxScript.h"
#include "objects/fire/FirePart.h"
#include "objects/fire/FireParty.h"

using Fire = FluidLevel;

namespace {

// Returns a copy of the colour, so a look taken before a fire can be compared with the one after
// healing. The piece must have a Renderer.
glm::vec4 LookOf(const engine::GameObject& piece) { return piece.GetComponent<engine::Renderer>()->material().color; }

bool Flaming(const FireParty& party) {
    for (const auto& part : party.fireParts)
        for (engine::ParticleSystem* emitter : part->ps)
            if (emitter->isPlaying()) return true;
    return false;
}

} // namespace

TEST_F(Fire, LavaSetsAWoodBoxOnFireWhichBurnsDownAndDissolves) {
    Build(With({Pool(ObstacleType::LavaBox), Box({30.0f, 56.0f})}));
    FlamableScript* fire = FireOf(1);
    ASSERT_EQ(fire->fireState, FireState::flamable);
    const int caught = StepsUntil([&] { return fire->burning(); }, 300);
    ASSERT_GE(caught, 0) << "the box caught fire in the lava";
    ASSERT_TRUE(fire->fp);
    EXPECT_TRUE(Flaming(*fire->fp));
    EXPECT_GT(fire->ignition, 0);
    // Two steps short of the burn time the box still burns; the three steps further down carry it
    // one step past the end.
    PhysicsSteps(FireParty::burnTime - 2);
    EXPECT_TRUE(fire->burning()) << "it burns for its whole burn time";
    EXPECT_LT(glm::length(glm::vec3(LookOf(fire->gameObject()))), 0.1f) << "nearly black";
    PhysicsSteps(3);
    EXPECT_EQ(fire->fireState, FireState::dissolving);
    PhysicsSteps(FireParty::dissolveTime);
    EXPECT_EQ(fire->fireState, FireState::dissolved);
    EXPECT_FALSE(fire->gameObject().GetComponent<engine::Collider2D>()->enabled()) << "nothing is left to stand on";
}

TEST_F(Fire, ABurningBombExplodesWhenItsFireIsDone) {
    Build(With({Bomb({30.0f, 42.0f})}));
    BombScript* bomb = BombAt(0);
    FlamableScript* fire = FireOf(0);
    fire->FireOn();
    PhysicsSteps(FireParty::burnTime - 1);
    EXPECT_FALSE(bomb->exploding);
    PhysicsSteps(2);
    EXPECT_TRUE(bomb->exploding);
    EXPECT_EQ(fire->fireState, FireState::dissolving);
}

TEST_F(Fire, APropPutOutHalfBurntHealsInHalfTheHealTimeAndOnlyThenCatchesFireAgainWithFlames) {
    Build(With({Box({30.0f, 42.0f})}));
    FlamableScript* fire = FireOf(0);
    const glm::vec4 unburnt = LookOf(fire->gameObject());
    fire->FireOn();
    PhysicsSteps(FireParty::burnTime / 2);
    fire->FireOff();
    EXPECT_EQ(fire->fireState, FireState::healing);
    // Healing lasts for the share that was burnt: half of burnTime leaves half of healTime. The
    // checks below stop one step before that end and then exactly on it.
    EXPECT_EQ(fire->fp->counter, FireParty::healTime / 2);
    EXPECT_FALSE(Flaming(*fire->fp));
    // Lava does not count while it heals.
    engine::GameObject* lava = engine.scene().CreateObject("Lava");
    lava->tag = "lava";
    auto* lavaCollider = lava->AddComponent<engine::CircleCollider2D>();
    fire->TestContact(*lavaCollider);
    EXPECT_EQ(fire->ignition, 0);
    PhysicsSteps(FireParty::healTime / 2 - 1);
    EXPECT_EQ(fire->fireState, FireState::healing);
    PhysicsSteps(1);
    EXPECT_EQ(fire->fireState, FireState::flamable);
    EXPECT_EQ(LookOf(fire->gameObject()), unburnt) << "healed back to its own look";
    // Each call counts as one step of contact, so ignitionTime calls in a row light the prop
    // without any real lava near it.
    for (int step = 0; step < fire->ignitionTime; ++step) fire->TestContact(*lavaCollider);
    EXPECT_TRUE(fire->burning());
    EXPECT_TRUE(Flaming(*fire->fp)) << "a second fire shows flames again";
    EXPECT_EQ(fire->fp->counter, 0) << "it burns from the unburnt look";
}

TEST_F(Fire, ALitFuseDroppedIntoWaterGoesOutAndTheBombNeverExplodes) {
    Build(With({Pool(ObstacleType::WaterBox), Bomb({30.0f, 52.0f})}));
    BombScript* bomb = BombAt(1);
    bomb->StartFuse();
    ASSERT_TRUE(bomb->aboutToExplode);
    PhysicsSteps(bomb->countStart + 60);
    EXPECT_FALSE(bomb->aboutToExplode);
    EXPECT_FALSE(bomb->exploding);
}

TEST_F(Fire, FireHoldsWhileThePhysicsIsPaused) {
    Build(With({Box({30.0f, 42.0f})}));
    FlamableScript* fire = FireOf(0);
    fire->FireOn();
    PhysicsSteps(10);
    game->PausePhysics();
    PhysicsSteps(2);
    const int held = fire->fp->counter;
    // The step count that PhysicsSteps waits for goes on during a pause, or this call would never
    // return; it is the fire's own counter that stands still.
    PhysicsSteps(100);
    EXPECT_EQ(fire->fp->counter, held);
    EXPECT_TRUE(fire->burning());
    game->ResumePhysics();
    PhysicsSteps(10);
    EXPECT_GT(fire->fp->counter, held);
}

TEST_F(Fire, IceTouchingABurningPropMelts) {
    LevelData data = With({Box({30.0f, 42.0f})});
    Obstacle ice = Make(ObstacleType::IceBox, {30.0f, 47.0f});
    ice.length = 5.0f;
    data.obstacles.push_back(ice);
    Build(data);
    auto* block = PropAt<IceBoxScript>(1);
    const float whole = block->size;
    // The box has side 4 and its middle at y = 42, so its top is at 44. These steps let the ice
    // settle on it before the fire is lit.
    PhysicsSteps(20);
    EXPECT_FLOAT_EQ(block->size, whole) << "unburnt wood leaves ice alone";
    FireOf(0)->FireOn();
    PhysicsSteps(10);
    EXPECT_LT(block->size, whole - 5.0f);
}

TEST_F(Fire, APropThatIsNotCombustibleBurnsUntilPutOutAndNeverDissolves) {
    Build(With({Box({30.0f, 42.0f})}));
    FlamableScript* fire = FireOf(0);
    fire->combustible = false;
    fire->FireOn();
    PhysicsSteps(FireParty::burnTime * 4);
    EXPECT_TRUE(fire->burning());
    // Since the counter stays at 0, FireOff below finds no burnt share to heal, and healing is
    // over within two steps.
    EXPECT_EQ(fire->fp->counter, 0) << "its burn never counts down";
    fire->FireOff();
    EXPECT_EQ(fire->fireState, FireState::healing);
    PhysicsSteps(2);
    EXPECT_EQ(fire->fireState, FireState::flamable) << "nothing burnt, nothing to heal";
}

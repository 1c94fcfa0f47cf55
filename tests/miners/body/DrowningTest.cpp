#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "miners/body/DrowningScript.h"
#include "miners/body/Ragdoll.h"
#include "tests/miners/MinerCaveFixture.h"

using namespace minertest;

namespace {

// A cave flooded over the miners' heads: one trigger tagged "water" on the
// water layer, as a pool's is, and bubbles counted as they are let out.
class Flooded : public MinerCave {
public:
    engine::GameObject* water = nullptr;
    std::vector<double> bubbles;
    MinerScript* miner = nullptr;
    double diveStart = -1.0;

    void SetUp() override {
        engine.prefabs().Register("Bubble", [this](engine::GameObject&) { bubbles.push_back(Now()); });
        Floor();
        Block(-45.0f, -5.0f, -40.0f, 20.0f);
        Block(40.0f, -5.0f, 45.0f, 20.0f);
        water = scene.CreateObject("Pool");
        water->layer = PhysicsLayer::Water;
        water->tag = "water";
        water->transform().setLocalPosition({0.0f, 5.0f, 0.0f});
        auto* box = water->AddComponent<engine::BoxCollider2D>();
        box->setSize({80.0f, 10.0f});
        box->setIsTrigger(true);
        water->SetActive(false);
    }
    void Dive() {
        water->SetActive(true);
        diveStart = Now();
        ASSERT_GE(Until([&] { return miner->drowningScript->isDrowning(); }, 5), 0);
        diveStart = Now();
    }
    MinerScript* Walker() {
        miner = Spawn(0.0f, 0.0f);
        Frames(2);
        return miner;
    }
    double DiedAt() {
        const int frames = Until([&] { return miner->state == MinerState::dead; }, 400);
        return frames < 0 ? -1.0 : Now() - diveStart;
    }
};

TEST_F(Flooded, AMinerUnderWaterLetsOutBubblesAtGrowingGapsAndDrownsOnceAfterThreeSeconds) {
    Walker();
    Dive();
    EXPECT_TRUE(miner->animator->GetBool("isDrowning"));
    const double died = DiedAt();
    // The count is checked after each bubble's gap, so it ends on the first
    // check past three seconds, at most one last gap (2 s) later.
    EXPECT_GE(died, DrowningScript::kBreath - 1e-6);
    EXPECT_LE(died, DrowningScript::kBreath + DrowningScript::kLastGap);
    ASSERT_GE(bubbles.size(), 3u);
    EXPECT_NEAR(bubbles[0] - diveStart, DrowningScript::kFirstGap, 0.021);
    for (std::size_t i = 2; i < bubbles.size(); ++i)
        EXPECT_GE(bubbles[i] - bubbles[i - 1], bubbles[i - 1] - bubbles[i - 2] - 0.021) << "bubble " << i;
    EXPECT_TRUE(miner->ragdoll->isLoose());
    Frames(300);
    EXPECT_EQ(host.DeathsOf(miner), 1);
    EXPECT_LE(bubbles.back(), diveStart + died + 1e-6) << "a drowned miner still breathes out";
}

TEST_F(Flooded, LeavingTheWaterJustBeforeItsBreathRunsOutGivesTheMinerAFullThreeSecondsAgain) {
    Walker();
    Dive();
    Frames(145); // 2.9 s under
    water->SetActive(false);
    Frames(3);
    EXPECT_FALSE(miner->drowningScript->isDrowning());
    EXPECT_FALSE(miner->animator->GetBool("isDrowning"));
    EXPECT_TRUE(miner->IsAlive());
    Dive();
    Frames(145);
    EXPECT_TRUE(miner->IsAlive()) << "the second dive counted on from the first";
    EXPECT_GE(DiedAt(), DrowningScript::kBreath - 1e-6);
    EXPECT_EQ(host.DeathsOf(miner), 1);
}

struct NotBreathing {
    const char* name;
    void (*prepare)(MinerScript&);
    MinerState state;
    int deaths;
};

class OutOfBreathRules : public Flooded, public ::testing::WithParamInterface<NotBreathing> {};

// A dead miner and one on its way out do not breathe: the water neither
// counts their breath nor reports them.
TEST_P(OutOfBreathRules, AMinerThatNoLongerBreathesIgnoresTheWater) {
    Walker();
    GetParam().prepare(*miner);
    water->SetActive(true);
    Frames(300);
    EXPECT_FALSE(miner->drowningScript->isDrowning());
    EXPECT_TRUE(bubbles.empty());
    EXPECT_EQ(miner->state, GetParam().state);
    EXPECT_EQ(host.DeathsOf(miner), GetParam().deaths);
}

INSTANTIATE_TEST_SUITE_P(
    Miners, OutOfBreathRules,
    ::testing::Values(NotBreathing{"dead", [](MinerScript& m) { m.StartDead(); }, MinerState::dead, 1},
                      NotBreathing{"exiting", [](MinerScript& m) { m.StartExit(); }, MinerState::exiting, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Another death under water ends the breath count: no bubbles, no second report.
TEST_F(Flooded, AMinerKilledUnderWaterIsNotDrownedAfterwards) {
    Walker();
    Dive();
    Frames(50);
    miner->StartDead();
    const std::size_t bubblesAtDeath = bubbles.size();
    EXPECT_FALSE(miner->drowningScript->isDrowning());
    Frames(300);
    EXPECT_EQ(bubbles.size(), bubblesAtDeath);
    EXPECT_EQ(host.DeathsOf(miner), 1);
}

TEST_F(Flooded, ADrownedMonsterFallsLooseAndIsNeverReported) {
    miner = Spawn(0.0f, 0.0f, 1.0f, true);
    Frames(2);
    Dive();
    ASSERT_GT(DiedAt(), 0.0);
    EXPECT_TRUE(miner->ragdoll->isLoose());
    EXPECT_TRUE(host.deaths.empty());
}

} // namespace

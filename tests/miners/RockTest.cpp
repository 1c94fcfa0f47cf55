/*
 * Counts the tool hits a breakable rock takes and checks what is left of the tool afterwards. The
 * ToolHits cases call MinerToolRules directly, so no time passes and only the number of hits
 * matters. The RockCave tests start the miner drilling or picking and step the scene, which also
 * covers timing and the state that follows. Either way rock and miner must be filled in before the
 * first hit.
 */
#include <gmock/gmock.h>

#include "engine/Animator.h"
#include "miners/motions/CoroutineHandler.h"
#include "miners/rules/MinerToolRules.h"
#include "tests/miners/pathfinding/LevelFixture.h"

using namespace minertest;

namespace {

class RockCave : public MinerLevel {
public:
    engine::Ref<BreakableRockScript> rock;
    MinerScript* miner = nullptr;

    // The miner stands on a breakable rock set into the floor.
    void Build(ToolType tool) {
        // The two floor pieces leave a gap from x = -2.5 to 2.5 that the rock alone closes, so a
        // miner at x = 0 has nothing under it once the rock is gone.
        Floor(-40.0f, -2.5f);
        Block(2.5f, -5.0f, 40.0f, 0.0f);
        rock = Rock(0.0f, -2.5f);
        miner = Spawn(0.0f, 0.0f);
        miner->toolType = tool;
        miner->breakableRock = rock.get();
    }
    // A broken rock leaves play: it bursts into debris and is switched off.
    bool RockStands() const { return rock && rock->gameObject().activeSelf(); }
};

struct HitCase {
    const char* name;
    bool drill;
    ToolType before;
    ToolType after;
};

class ToolHits : public RockCave, public ::testing::WithParamInterface<HitCase> {
public:
    void Hit() {
        // The rules object lasts for one hit, so the count towards the break has to be kept
        // outside it.
        MinerToolRules hits(*miner);
        GetParam().drill ? hits.Drill() : hits.Pick();
    }
    int Needed() const { return GetParam().drill ? 10 : 5; }
};

TEST_P(ToolHits, TheLastHitBreaksTheRockAndUsesTheToolUp) {
    const HitCase& c = GetParam();
    Build(c.before);
    // Starts at 1 to stop one short: nine drill hits or four swings must leave rock and tool as
    // they were.
    for (int i = 1; i < Needed(); ++i) Hit();
    EXPECT_TRUE(RockStands());
    EXPECT_EQ(miner->toolType, c.before);
    Hit();
    EXPECT_FALSE(RockStands());
    EXPECT_EQ(miner->toolType, c.after);
    EXPECT_FALSE(miner->breakableRock);
}

TEST_P(ToolHits, DuringPlaybackTheRecordedBreakBreaksTheRockNotTheTool) {
    const HitCase& c = GetParam();
    Build(c.before);
    miner->isPlayingSolution = true;
    // Starts at 0, so the full number of hits lands: the tool is used up as in live play, but the
    // rock stays.
    for (int i = 0; i < Needed(); ++i) Hit();
    EXPECT_TRUE(RockStands());
    EXPECT_EQ(miner->toolType, c.after);
}

// A miner with both tools loses just the one it used: drilling leaves the pickaxe, picking leaves
// the jackhammer.
INSTANTIATE_TEST_SUITE_P(Cases, ToolHits,
                         ::testing::Values(HitCase{"drillJackhammer", true, ToolType::jackhammer, ToolType::none},
                                           HitCase{"drillWithBoth", true, ToolType::both, ToolType::pickaxe},
                                           HitCase{"pickPickaxe", false, ToolType::pickaxe, ToolType::none},
                                           HitCase{"pickWithBoth", false, ToolType::both, ToolType::jackhammer}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RockCave, ADrillingMinerBreaksTheRockBelowAndFalls) {
    Build(ToolType::jackhammer);
    miner->StartDrilling();
    EXPECT_EQ(miner->state, MinerState::drilling);
    // 0.4 s to set the drill, then a hit every 0.1 s; the tenth breaks it.
    const int frames = Until([&] { return !RockStands(); }, 200);
    // Ten hits have nine gaps: 0.4 s + 9 * 0.1 s = 1.3 s, or 65 steps of 0.02 s, give or take 3.
    EXPECT_NEAR(frames, (0.4 + 0.9) / 0.02, 3);
    EXPECT_EQ(miner->state, MinerState::falling);
    EXPECT_EQ(miner->toolType, ToolType::none);
    EXPECT_FALSE(miner->animator->GetBool("isDrilling"));
}

TEST_F(RockCave, APickingMinerBreaksTheRockOnTheFifthSwing) {
    Build(ToolType::pickaxe);
    miner->StartPicking();
    EXPECT_EQ(miner->state, MinerState::picking);
    const int frames = Until([&] { return !RockStands(); }, 200);
    // The first swing counts at the start, so the fifth comes four gaps of 0.4 s later: 1.6 s, or
    // 80 steps.
    EXPECT_NEAR(frames, 4 * 0.4 / 0.02, 3);
    EXPECT_EQ(miner->state, MinerState::idle);
    EXPECT_EQ(miner->toolType, ToolType::none);
}

// The rock the miner means to drill is not the ground it lands on: the drill
// stops and the miner falls, and nothing sets the drill going again.
TEST_F(RockCave, LosingTheRockWhileSettingTheDrillEndsTheDrilling) {
    Floor();
    engine::GameObject* elsewhere = scene.CreateObject("BreakableRock");
    elsewhere->transform().setLocalPosition({0.0f, -2.5f, 0.0f});
    rock = elsewhere->AddComponent<BreakableRockScript>();
    miner = Spawn(0.0f, 0.0f);
    miner->toolType = ToolType::jackhammer;
    miner->breakableRock = rock.get();
    miner->StartDrilling();
    // Thirty steps are 0.6 s, past the 0.4 s of setting the drill, so a drill still running would
    // show in drillCount.
    Frames(30);
    EXPECT_NE(miner->state, MinerState::drilling);
    EXPECT_FALSE(miner->animator->GetBool("isDrilling"));
    EXPECT_EQ(miner->drillCount, 0);
    EXPECT_FALSE(miner->coroutineHandler->IsRunning(BehaviourTypeCoroutine::START_DRILLING));
    EXPECT_EQ(miner->toolType, ToolType::jackhammer);
    EXPECT_TRUE(RockStands());
}

} // namespace

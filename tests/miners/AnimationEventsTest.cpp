/*
 * Checks that miners' animations send their events at the right moments and that game code answers
 * them. A recording component on the miner's object notes each listened-for event with the physics
 * step it came in; the tests then run frames and compare the order, number or spacing of the
 * entries. Some also look at the result of an event, such as the clip a sound source holds or the
 * layer of a dead monster's body.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "miners/MinerSoundScript.h"
#include "miners/sound/MinerSoundPlayer.h"
#include "tests/miners/pathfinding/LevelFixture.h"

using namespace minertest;

namespace {

// Notes every animation event that reaches the miner's object, with the
// physics step it came in.
class EventLog : public engine::Component {
public:
    struct Entry {
        std::string name;
        int step;
    };
    std::vector<Entry> seen;
    // Counts physics steps from the moment the log is attached, so entries can be compared with
    // each other but not with the age of the level.
    int step = 0;

    std::vector<int> StepsOf(const std::string& name) const {
        std::vector<int> steps;
        for (const Entry& e : seen)
            if (e.name == name) steps.push_back(e.step);
        return steps;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : seen) names.push_back(e.name);
        return names;
    }

protected:
    void Awake() override {
        // Only the names in this list are recorded; an event missing here would leave StepsOf
        // empty however often it was sent. The handlers keep the bare pointers, which is fine for
        // string literals because they live as long as the program.
        for (const char* name : {"StepLeft", "StepRight", "ClimbLeft", "ClimbRight", "Win", "GiveUp", "Pick", "Drill",
                                 "StartDead", "RemoveMonsterColliders"})
            Answer(name, [this, name] { seen.push_back({name, step}); });
    }
    void FixedUpdate() override { ++step; }
};

class AnimationEvents : public MinerLevel {
public:
    // Events sent before this call are not in the log, so the moment of attaching decides what a
    // test sees.
    EventLog* Watch(MinerScript& m) { return m.gameObject().AddComponent<EventLog>(); }
};

TEST_F(AnimationEvents, AWalkingMinerStepsLeftAndRightAtTheRateOfItsWalk) {
    Floor();
    MinerScript* m = Spawn(-30.0f, 0.0f);
    EventLog* log = Watch(*m);
    Frames(200);
    ASSERT_EQ(m->state, MinerState::walking);
    const float speed = m->animator->GetFloat("Speed");
    ASSERT_GT(speed, 0.5f);

    const std::vector<std::string> names = log->Names();
    ASSERT_GE(names.size(), 8u);
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]) << "the feet take turns";
    // A cycle of two footsteps is 0.8 s at "Speed" 1.
    const std::vector<int> left = log->StepsOf("StepLeft");
    // A cycle lasts 0.8 s divided by the speed, and a physics step 0.02 s: at speed 1 the same
    // foot comes down every 40 steps. The speed is read once, at the end of the walk, so the loop
    // leaves out the first interval, which may still belong to the start.
    const double cycleSteps = 0.8 / speed / 0.02;
    for (std::size_t i = 2; i < left.size(); ++i) EXPECT_NEAR(left[i] - left[i - 1], cycleSteps, 1.5);
    // And the sound component answers them: the left foot's source plays a footstep.
    EXPECT_THAT(m->minerSoundScript->player().clips.sandStepClips,
                ::testing::Contains(m->minerSoundScript->player().leftSource.clip));
}

TEST_F(AnimationEvents, APausedMinerTakesNoSteps) {
    Floor();
    MinerScript* m = Spawn(-30.0f, 0.0f);
    Frames(20);
    // Attached after the miner has had 20 frames to get going, so footsteps from before the pause
    // cannot enter the log.
    EventLog* log = Watch(*m);
    m->gameObject().BroadcastMessage("Pause");
    Frames(100);
    EXPECT_TRUE(log->seen.empty());
}

TEST_F(AnimationEvents, ToolHitsSoundAtEachHit) {
    Floor(-40.0f, -2.5f);
    Block(2.5f, -5.0f, 40.0f, 0.0f);
    engine::Ref<BreakableRockScript> rock = Rock(0.0f, -2.5f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    m->toolType = ToolType::jackhammer;
    m->breakableRock = rock.get();
    EventLog* log = Watch(*m);
    m->StartDrilling();
    Until([&] { return m->state != MinerState::drilling; }, 200);
    // Every hit before the breaking one shakes the hammer.
    EXPECT_EQ(log->StepsOf("Drill").size(), 9u);
    const std::vector<int> drills = log->StepsOf("Drill");
    // The hammer strikes every five physics steps, which is 0.1 s.
    for (std::size_t i = 1; i < drills.size(); ++i) EXPECT_NEAR(drills[i] - drills[i - 1], 5, 1);
}

TEST_F(AnimationEvents, AClimbingMinerTakesClimbingSteps) {
    Floor();
    // The two slabs leave a gap from x = 8 to 12, through which the ladder at 10 leads up; the
    // wall from 13 to 15 closes the way along the floor behind it.
    Block(-40.0f, 15.0f, 8.0f, 20.0f);
    Block(12.0f, 15.0f, 40.0f, 20.0f);
    Ladder(10.0f, 0.0f, 21.0f, 0);
    Block(13.0f, 0.0f, 15.0f, 15.0f);
    MinerScript* m = Spawn(2.0f, 0.0f);
    EventLog* log = Watch(*m);
    // Until gives a negative number when the state is not reached in time, so the test stops here
    // instead of looking for climbing steps that could not have come.
    ASSERT_GE(Until([&] { return m->state == MinerState::climbing; }, 400), 0);
    Frames(40);
    EXPECT_FALSE(log->StepsOf("ClimbLeft").empty());
    EXPECT_FALSE(log->StepsOf("ClimbRight").empty());
}

TEST_F(AnimationEvents, AMinerCelebratesAtTheExitWithItsVoice) {
    Floor();
    Exit(3.0f, 0.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    EventLog* log = Watch(*m);
    Frames(2);
    m->CheckIfMinerWillExit();
    Frames(60);
    EXPECT_EQ(log->StepsOf("Win").size(), 1u);
    EXPECT_THAT(m->minerSoundScript->player().clips.winClips,
                ::testing::Contains(m->minerSoundScript->player().voiceSource.clip));
}

TEST_F(AnimationEvents, ADeadMonstersBodyStopsBlockingMiners) {
    Floor();
    MinerScript* monster = Spawn(0.0f, 0.0f, 1.0f, true);
    EventLog* log = Watch(*monster);
    Frames(2);
    monster->StartDead();
    Frames(20);
    // The body goes on blocking for a while after death: the event is still absent after 20 frames
    // and has come exactly once after 30.
    EXPECT_TRUE(log->StepsOf("RemoveMonsterColliders").empty());
    Frames(10);
    EXPECT_EQ(log->StepsOf("RemoveMonsterColliders").size(), 1u);
    // The collider is still there after the event; its object has moved to another layer, and that
    // is what lets miners pass.
    EXPECT_EQ(monster->bodyCollider->gameObject().layer, PhysicsLayer::GetSplitterLayer());
}

} // namespace

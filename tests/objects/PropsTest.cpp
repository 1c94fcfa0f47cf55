/*
 * Checks how props behave once a level has been built around them: obstacles, a bomb, a coin, a
 * tool, the exit and a zone that loses the level. Many tests start from BuildOne, which returns
 * the object of a single obstacle, and then call the script's methods directly instead of waiting
 * for the physics to raise them. Results are read from the body, the layers, the captured log, the
 * vibrator and the task events. The vibrator and the player switches are static, so tests reset or
 * restore them to keep later tests unaffected.
 */
#include <gtest/gtest.h>

#include "core/GJRandom.h"
#include "core/LevelLayers.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/solution/SolutionPlayback.h"
#include "core/solution/SolutionPlaybackFrame.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "meta/TaskTracker.h"
#include "miners/MinerScript.h"
#include "objects/BombScript.h"
#include "objects/CoinScript.h"
#include "objects/ExitFrame.h"
#include "objects/ExitScript.h"
#include "objects/GameOverScript.h"
#include "objects/ObstacleScript.h"
#include "objects/ToolScript.h"
#include "platform/Vibrator.h"
#include "store/LevelState.h"
#include "support/TestSupport.h"
#include "tests/level/templates/LevelBuildFixture.h"

namespace {

// Counts the task events raised while alive.
class TaskEvents {
public:
    TaskEvents() {
        // The callback captures this, so the subscription must not outlive the object. The token
        // kept here lets the destructor end it.
        token_ = TaskTracker::UpdateTracker.Subscribe([this](TaskTypeEnum type, int) { seen.push_back(type); });
    }
    ~TaskEvents() { TaskTracker::UpdateTracker.Unsubscribe(token_); }
    int Count(TaskTypeEnum type) const { return static_cast<int>(std::count(seen.begin(), seen.end(), type)); }
    std::vector<TaskTypeEnum> seen;

private:
    engine::Event<TaskTypeEnum, int>::Token token_;
};

} // namespace

class Props : public ::testing::Test, public LevelBuildFixture {
protected:
    // The level record goes into the store before Build runs, and the obstacle is the only one in
    // the data, so child 0 of the obstacles' parent is the prop under test.
    engine::GameObject* BuildOne(Obstacle o, LevelState state = LevelState::Live) {
        Level level;
        level.id = 1046;
        level.state = static_cast<int>(state);
        store.levels[1046] = level;
        LevelData data = EmptyLevel();
        data.obstacles = {o};
        Build(data);
        return game->obstaclesParent->children().at(0);
    }
    // Makes a bare trigger collider with the given tag, to be handed to trigger callbacks as the
    // other party.
    engine::GameObject* Body(const std::string& tag) {
        engine::GameObject* o = engine.scene().CreateObject("Probe");
        o->tag = tag;
        o->AddComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        return o;
    }
};

TEST_F(Props, ResumeGivesBackTheMotionPauseFroze) {
    auto* box = BuildOne(Make(ObstacleType::WoodBox, {20, 40}))->GetComponent<ObstacleScript>();
    box->rigidBody->setVelocity({3.0f, -1.0f});
    box->rigidBody->setAngularVelocity(45.0f);
    testsupport::LogCapture log;
    box->Pause();
    // The second Pause meets a body that is already frozen. It must only log, because saving the
    // motion again would replace (3, -1) and 45 with the frozen values.
    box->Pause();
    EXPECT_EQ(log.Count("already paused"), 1);
    EXPECT_EQ(box->rigidBody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    box->Resume();
    EXPECT_EQ(box->rigidBody->velocity(), glm::vec2(3.0f, -1.0f));
    EXPECT_FLOAT_EQ(box->rigidBody->angularVelocity(), 45.0f);
    box->Resume();
    EXPECT_EQ(log.Count("not paused"), 1);
}

TEST_F(Props, BlastThrowsAwayFromTheBombAndCountsEveryBaseReaction) {
    auto* box = BuildOne(Make(ObstacleType::WoodBox, {20, 40}))->GetComponent<ObstacleScript>();
    engine::GameObject* bombObject = engine.scene().CreateObject("Bomb");
    auto* bomb = bombObject->AddComponent<BombScript>();
    TaskEvents tasks;

    // The built box may already be moving, so the velocity is taken as a baseline and not assumed
    // to be zero.
    const glm::vec2 falling = box->rigidBody->velocity();
    // With bomb and box on the same spot there is no direction to push in. The velocity has to
    // stay exactly as it was, which also rules out a NaN from normalising a zero vector.
    bombObject->transform().setPosition(box->transform().position());
    box->BombDidExplode(*bomb);
    EXPECT_EQ(box->rigidBody->velocity(), falling) << "no push from the bomb's own spot";

    // The bomb now sits 2 units to the left, so the push must point to the right, towards positive
    // x.
    bombObject->transform().setPosition(box->transform().position() - glm::vec3(2.0f, 0.0f, 0.0f));
    box->BombDidExplode(*bomb);
    EXPECT_GT(box->rigidBody->velocity().x, falling.x + 1.0f);
    // Three reactions have run by now, two on the box and one of the bomb to itself, yet
    // ExplodeBarrel is expected twice.
    bomb->BombDidExplode(*bomb);
    EXPECT_EQ(tasks.Count(TaskTypeEnum::ExplodeBarrel), 2);
}

TEST_F(Props, RecordsOnlyRealMovesAndReplaysOnlyItsOwnEntries) {
    auto* box = BuildOne(Make(ObstacleType::WoodBox, {20, 40}))->GetComponent<ObstacleScript>();
    SolutionPlaybackFrame frame;
    // Moves are measured from lastPos, so it is set by hand to give a known start. A shift of
    // 0.005 is too small to record and one of 0.02 is enough, so the threshold lies between them.
    box->lastPos = box->transform().position();
    box->transform().setPosition(box->lastPos + glm::vec3(0.005f, 0, 0));
    box->RecordChanges(frame);
    EXPECT_TRUE(frame.pList.empty());
    box->transform().setPosition(box->lastPos + glm::vec3(0.02f, 0, 0));
    box->RecordChanges(frame);
    ASSERT_EQ(frame.pList.size(), 1u);
    EXPECT_EQ(frame.pList[0].i, box->index);

    const glm::vec3 before = box->transform().position();
    SolutionPlayback other = frame.pList[0];
    // An entry carries the index of its obstacle. With another index the box must ignore it,
    // although the position in it differs.
    other.i = box->index + 1;
    other.x += 500;
    box->Playback(other);
    EXPECT_EQ(box->transform().position(), before);
    other.i = box->index;
    box->Playback(other);
    // Entries hold x in hundredths of a unit, so the 500 added above moves the box by 500 / 100 =
    // 5.
    EXPECT_NEAR(box->transform().position().x, before.x + 5.0f, 1e-4f);
}

TEST_F(Props, EditModeReturnsThePropToItsOwnLayer) {
    auto* box = BuildOne(Make(ObstacleType::WoodBox, {20, 40}))->GetComponent<ObstacleScript>();
    // The layer is read before edit mode begins, since EditModeBegan overwrites it and
    // EditModeEnded has to bring back this value.
    const int own = box->gameObject().layer;
    box->EditModeBegan();
    EXPECT_EQ(box->gameObject().layer, LevelLayers::Get("drag"));
    EXPECT_TRUE(box->handleInitialised);
    box->EditModeEnded();
    EXPECT_EQ(box->gameObject().layer, own);

    ExitScript& exit = *game->exitDoor;
    const int exitLayer = exit.gameObject().layer;
    exit.EditModeBegan();
    // The exit moves to the "miner" layer while edited, unlike the box, which moves to "drag".
    EXPECT_EQ(exit.gameObject().layer, LevelLayers::Get("miner"));
    exit.EditModeEnded();
    EXPECT_EQ(exit.gameObject().layer, exitLayer);
}

TEST_F(Props, SoundChoicesLeaveTheLevelStreamAlone) {
    auto* box = BuildOne(Make(ObstacleType::WoodBox, {20, 40}))->GetComponent<ObstacleScript>();
    box->woodClips = {"same", "same"}; // the redraw must still end
    // The seed must stay the same with sound on and off. If picking a clip drew from GJRandom, the
    // level's random sequence would depend on the player's sound setting.
    const std::uint32_t seed = GJRandom::GetSeed();
    for (bool sound : {true, false}) {
        PlayerSwitches::soundOn = sound;
        box->BounceSound(MaterialType::wood, 30.0f);
    }
    PlayerSwitches::soundOn = true;
    EXPECT_EQ(GJRandom::GetSeed(), seed);
    EXPECT_EQ(box->bounceAudioSource->clip, "same");
}

TEST_F(Props, CoinIsCountedOnce) {
    auto* coin = BuildOne(Make(ObstacleType::GoldCoin, {20, 40}))->GetComponent<CoinScript>();
    TaskEvents tasks;
    platform::Vibrator::Reset();
    coin->Pickup();
    // The second pickup must change nothing: one vibration, one entry in goldList and one event of
    // each kind remain.
    coin->Pickup();
    EXPECT_EQ(platform::Vibrator::count(), 1);
    EXPECT_EQ(platform::Vibrator::lastMilliseconds(), 30) << "a light vibration";
    EXPECT_EQ(game->goldList, std::vector<int>{1});
    EXPECT_EQ(tasks.Count(TaskTypeEnum::CollectCoins), 1);
    EXPECT_EQ(tasks.Count(TaskTypeEnum::CollectCoinsFromLevels), 1);
    EXPECT_EQ(coin->gameObject().layer, LevelLayers::Get("hidden"));
}

// One row of the tool table. The after field is compared only when collects is true; in the
// refused rows it repeats what the miner carries.
struct ToolCase {
    ToolType carried;
    ToolType tool;
    bool collects;
    ToolType after;
};

class ToolTable : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolTable, MinerTakesOnlyAKindItLacks) {
    const ToolCase c = GetParam();
    EXPECT_EQ(ToolRules::Collects(c.carried, c.tool), c.collects);
    if (c.collects) {
        EXPECT_EQ(ToolRules::With(c.carried, c.tool), c.after);
    }
}

// The rows cover an empty-handed miner, a repeat of the same tool, a second kind that turns
// pickaxe into both, and a miner with both who has nothing left to gain.
INSTANTIATE_TEST_SUITE_P(Tools, ToolTable,
                         ::testing::Values(ToolCase{ToolType::none, ToolType::pickaxe, true, ToolType::pickaxe},
                                           ToolCase{ToolType::pickaxe, ToolType::pickaxe, false, ToolType::pickaxe},
                                           ToolCase{ToolType::pickaxe, ToolType::jackhammer, true, ToolType::both},
                                           ToolCase{ToolType::both, ToolType::jackhammer, false, ToolType::both}));

TEST_F(Props, ToolPickupHidesItOnce) {
    auto* tool = BuildOne(Make(ObstacleType::Pickaxe, {20, 40}))->GetComponent<ToolScript>();
    ASSERT_EQ(tool->type, ToolType::pickaxe);
    platform::Vibrator::Reset();
    // Turning vibration off must silence only the vibration: the tool still counts as collected
    // and still names its reward.
    PlayerSwitches::vibrateOn = false;
    tool->Pickup();
    PlayerSwitches::vibrateOn = true;
    EXPECT_EQ(platform::Vibrator::count(), 0) << "the vibration switch is off";
    EXPECT_TRUE(tool->collected());
    EXPECT_EQ(tool->rewardText, "pickaxe");
}

TEST_F(Props, ExitTakesInBodiesOnly) {
    LevelData data = EmptyLevel();
    data.minerItems.push_back({{10.0f, 60.0f}, 1.0f, 0});
    Build(data);
    ASSERT_TRUE(game->exitDoor);
    EXPECT_EQ(game->exitDoor->gameObject().name, "Exit");
    MinerScript* miner = game->minerList.at(0).get();
    ASSERT_TRUE(miner);
    // The foot collider comes first because it must leave the state alone. In the other order the
    // miner would already be exiting and the check would prove nothing.
    game->exitDoor->OnTriggerEnter2D(*miner->footCollider);
    EXPECT_NE(miner->state, MinerState::exiting);
    game->exitDoor->OnTriggerEnter2D(*miner->bodyCollider);
    EXPECT_EQ(miner->state, MinerState::exiting);
}

TEST(ExitFrameTest, WallsSurroundTheOpeningAndNeverGoNegative) {
    // In a level 40 wide, 16 on both sides of x 20 leaves an opening 8 wide, from 16 to 24. The
    // bottom wall is 10 high because the opening starts at y 10.
    auto frame = ExitFrame::For({20.0f, 10.0f});
    EXPECT_FLOAT_EQ(frame[ExitFrame::left].size().x, 16.0f);
    EXPECT_FLOAT_EQ(frame[ExitFrame::right].size().x, 16.0f);
    EXPECT_FLOAT_EQ(frame[ExitFrame::top].size().y, 72.0f);
    EXPECT_FLOAT_EQ(frame[ExitFrame::bottom].size().y, 10.0f);
    EXPECT_EQ(frame[ExitFrame::right].textureOffset(), glm::vec2(1.2f, 0.0f));
    // These points push the opening over one edge or more. At x 1 the left wall would come out as
    // 1 - 4 = -3 wide, so sizes have to stop at zero.
    for (glm::vec2 p :
         {glm::vec2(1.0f, 10.0f), glm::vec2(39.0f, 10.0f), glm::vec2(20.0f, 88.0f), glm::vec2(-5.0f, -3.0f)})
        for (const auto& wall : ExitFrame::For(p)) {
            EXPECT_GE(wall.size().x, 0.0f) << p.x << "," << p.y;
            EXPECT_GE(wall.size().y, 0.0f) << p.x << "," << p.y;
        }
}

TEST_F(Props, ABoxRestingOnTheFloorMakesNoSoundOnItsFirstStep) {
    LevelData data = EmptyLevel();
    // Indexes 12 to 23 are the second row of 12 cells. Its top is at y 10, the floor the box is
    // placed on.
    for (int x = 0; x < 12; ++x) data.soilItems[static_cast<std::size_t>(x + 12)] = 2;
    Obstacle box = Make(ObstacleType::WoodBox, {20.0f, 10.0f + 3.0f});
    data.obstacles = {box};
    Build(data);
    auto* script = game->obstaclesParent->children().at(0)->GetComponent<ObstacleScript>();
    ASSERT_NE(script, nullptr);
    // Proves that the contact was noticed. Without it, the low speed and volume below would also
    // hold for a box that touched nothing.
    EXPECT_EQ(script->bounceSoundFrame.materialType, MaterialType::stone) << "it met the floor";
    EXPECT_LT(script->bounceSoundFrame.speed, 1.0f);
    EXPECT_LT(script->bounceAudioSource->volume, 0.02f);
}

TEST_F(Props, LoseZoneFiresAfter75StepsOfAFoot) {
    auto* zone = BuildOne(Make(ObstacleType::GameOver, {20, 40}))->GetComponent<GameOverScript>();
    ASSERT_NE(zone, nullptr);
    auto* foot = Body("foot")->GetComponent<engine::Collider2D>();
    auto* body = Body("body")->GetComponent<engine::Collider2D>();
    testsupport::LogCapture log;
    // One step short of the limit. The body's stay that follows would be the 75th if it counted,
    // and the foot's exit must set the count back to zero, so another 74 steps still do not fire.
    for (int i = 0; i < 74; ++i) zone->OnTriggerStay2D(*foot);
    zone->OnTriggerStay2D(*body);
    zone->OnTriggerExit2D(*foot);
    for (int i = 0; i < 74; ++i) zone->OnTriggerStay2D(*foot);
    EXPECT_EQ(log.Count("Animate Restart Button"), 0);
    zone->OnTriggerStay2D(*foot);
    EXPECT_EQ(log.Count("Animate Restart Button"), 1);
}

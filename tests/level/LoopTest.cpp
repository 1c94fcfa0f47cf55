/*
 * Drives the level controller `game` through pausing, edit mode, fast-forward, clocks and lookups
 * of built objects. A test here builds a level with Play, calls the controller directly and then
 * reads its flags, the global time scale or the broadcasts that a MessageCounter collected. Where
 * an effect needs time to appear, frames are run between the call and the check.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/Rigidbody2D.h"
#include "meta/TaskTracker.h"
#include "objects/ObstacleScript.h"
#include "platform/Preferences.h"
#include "screens/HoldTipScript.h"
#include "store/DbDate.h"
#include "tests/level/RuntimeFixture.h"

class RuntimeLoop : public ::testing::Test, public RuntimeFixture {
public:
    // The counter hangs under the obstacles' parent, so it hears what is broadcast to the level's
    // obstacles. Tests add it after Play, once the level stands.
    MessageCounter* WatchObstacles() {
        return engine.scene().CreateObject("Watcher", game->obstaclesParent)->AddComponent<MessageCounter>();
    }
};

TEST_F(RuntimeLoop, PauseIsIdempotentAndResumeNeedsAPause) {
    Play(WithMiners(1, 0));
    MessageCounter* watcher = WatchObstacles();
    // Nothing is paused yet, so this must broadcast nothing. Reading a missing key through
    // operator[] adds it with 0, which is why a message that never came compares equal to 0.
    game->ResumePhysics();
    EXPECT_EQ(watcher->received["Resume"], 0);

    game->PausePhysics();
    game->PausePhysics();
    EXPECT_EQ(watcher->received["Pause"], 1);
    EXPECT_TRUE(game->physicsPaused);
    game->ResumePhysics();
    game->ResumePhysics();
    EXPECT_EQ(watcher->received["Resume"], 1);
    EXPECT_FALSE(game->physicsPaused);
}

TEST_F(RuntimeLoop, PropsBuiltAfterARestartWhilePausedStartPaused) {
    LevelData data = WithMiners(1, 0);
    data.obstacles.push_back(Make(ObstacleType::WoodBox, {20.0f, 40.0f}));
    Play(data);
    game->PausePhysics();
    game->RestartLevel();
    // As many frames as Play allows after StartLevel, so the rebuilt box exists before it is
    // looked up.
    RunFrames(4);
    ASSERT_TRUE(game->physicsPaused);
    // The box is fetched after the restart because the rebuild puts a new one in place. It has to
    // take its frozen state from the level being paused.
    auto* box = game->obstaclesParent->GetComponentInChildren<ObstacleScript>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->paused);
    EXPECT_EQ(box->rigidBody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    // Exact equality is meant here: with all constraints frozen the body must not drift at all.
    // After the resume y must drop, which shows that the freeze was lifted.
    const glm::vec2 at = box->rigidBody->position();
    RunFrames(10);
    EXPECT_EQ(box->rigidBody->position(), at) << "a paused level's box does not fall";
    game->ResumePhysics();
    RunFrames(10);
    EXPECT_LT(box->rigidBody->position().y, at.y);
}

TEST_F(RuntimeLoop, EditModePausesTheLevelAndEndingItResumes) {
    Play(WithMiners(1, 0));
    MessageCounter* watcher = WatchObstacles();
    game->EditModeBegan();
    EXPECT_EQ(watcher->received["EditModeBegan"], 1);
    EXPECT_TRUE(game->physicsPaused);
    game->EditModeEnded();
    EXPECT_EQ(watcher->received["EditModeEnded"], 1);
    EXPECT_FALSE(game->physicsPaused);
}

TEST_F(RuntimeLoop, FastForwardCountsEveryUseButTheLevelOnce) {
    std::map<TaskTypeEnum, int> tasks;
    // The tracker is static and the lambda holds a reference to the local map, so the listener is
    // unsubscribed before the test returns.
    auto listener = TaskTracker::UpdateTracker.Subscribe([&](TaskTypeEnum type, int amount) { tasks[type] += amount; });
    Play(WithMiners(1, 0));
    // Shown beforehand, so the later check proves that fast-forward hides the tip.
    HoldTipScript::Show(true);

    game->BeginFastForward();
    game->BeginFastForward(); // already on: nothing
    EXPECT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_TRUE(view->fastForwardIcon->activeSelf());
    EXPECT_FALSE(HoldTipScript::IsShown());
    game->EndFastForward();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(view->fastForwardIcon->activeSelf());
    // A second use in the same attempt. Of the three Begin calls the repeated one is ignored, so
    // usage and the FastForward task reach 2, while UseFastForwardInLevels stays at 1 for this
    // level.
    game->BeginFastForward();
    game->EndFastForward();

    EXPECT_EQ(game->usedFastForward, 2);
    EXPECT_EQ(tasks[TaskTypeEnum::FastForward], 2);
    EXPECT_EQ(tasks[TaskTypeEnum::UseFastForwardInLevels], 1);
    TaskTracker::UpdateTracker.Unsubscribe(listener);
}

TEST_F(RuntimeLoop, FastForwardIsRefusedWhileRecordingOrEditingSand) {
    Play(WithMiners(1, 0));
    game->isRecordingSolution = true;
    game->BeginFastForward();
    EXPECT_FALSE(game->fastForward);
    // Cleared before the sand editor's flag is set, so that each refusal has a single cause.
    game->isRecordingSolution = false;
    game->editSandMode = true;
    game->BeginFastForward();
    EXPECT_FALSE(game->fastForward);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RuntimeLoop, ABuildEndsFastForward) {
    Play(WithMiners(1, 0));
    game->BeginFastForward();
    game->RestartLevel();
    // Checked without running a frame: the restart call itself must drop the mode and bring the
    // scale from 3 back to 1.
    EXPECT_FALSE(game->fastForward);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RuntimeLoop, ClocksTickOutsideTheGameViewAndTimersAnswerWithoutAClock) {
    // No clocks are installed yet, so these three calls must give neutral answers instead of
    // reaching for a missing object.
    EXPECT_EQ(game->GetTimerWithKey("task_day"), "00:00:00");
    EXPECT_FALSE(game->DoesTimerExist("task_day"));
    EXPECT_EQ(game->GetServerTime(), ServerTimer::TimePoint::min());

    const ServerTimer::TimePoint start{std::chrono::seconds{1'700'000'000}};
    // The time request is answered at once with a fixed UTC text, so the test needs no network and
    // knows the exact start.
    game->serverTimer = std::make_unique<ServerTimer>(
        prefs, [start](ServerTimer::Answer answer) { answer(true, DbDate::FormatUtc(start)); });
    game->globalTimer = std::make_unique<GlobalTimer>(prefs);
    // Any state but gameView would pause a level's own timing; the frame lets the clocks take the
    // answer and start before a timer is registered.
    UIManager::state = GameState::mainView;
    RunFrames(1);
    int finished = 0;
    game->RegisterTimer(
        "rv_cooldown", [&](const std::string&) { ++finished; }, 0, 0, 2);
    EXPECT_TRUE(game->DoesTimerExist("rv_cooldown"));

    // 150 frames at 0.02 seconds make the 3 seconds. The timer has run out by then, and its
    // callback must have fired once, not again on later frames.
    RunFrames(150); // 3 seconds
    EXPECT_EQ(game->GetServerTime(), start + std::chrono::seconds{3});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game->DoesTimerExist("rv_cooldown"));
    // The clocks keep the fixture's preferences, which go before the engine does.
    game->serverTimer.reset();
    game->globalTimer.reset();
}

TEST_F(RuntimeLoop, FindInstanceByRecordPosition) {
    LevelData data = WithMiners(2, 0);
    // Two coins of the same type, so the type alone cannot tell them apart.
    data.obstacles.push_back(Make(ObstacleType::GoldCoin, {10.0f, 30.0f}));
    data.obstacles.push_back(Make(ObstacleType::GoldCoin, {20.0f, 30.0f}));
    Play(data);
    EXPECT_EQ(game->FindObstacleInstance(game->levelData->obstacles[1]),
              game->obstaclesParent->children()[1]->GetComponent<ObstacleScript>());
    EXPECT_EQ(game->FindMinerInstance(game->levelData->minerItems[1]), game->minerList[1].get());
    // A copy has the same contents but is not an element of the level's list. The lookup must
    // return null for it, so equal values are not enough to find an instance.
    const Obstacle removed = game->levelData->obstacles[1];
    EXPECT_EQ(game->FindObstacleInstance(removed), nullptr);
}

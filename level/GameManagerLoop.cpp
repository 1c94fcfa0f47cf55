/*
 * Drives a running level: the frame update advances the timers, while the fixed step turns touches
 * into cuts or fast forward and then moves the solution driver on. Both the pause and the fast
 * forward are guarded by a flag, so repeated calls do their work once and a single resume undoes
 * several pauses. Pause, resume and edit mode changes reach the level's objects as broadcasts. The
 * timer calls pass through to two helpers that may be absent, in which case they do nothing or
 * return a fixed answer.
 */
#include <string>

#include "core/EditState.h"
#include "core/Logger.h"
#include "core/terrain/TouchHandler.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "level/runtime/RuntimeContentIds.h"
#include "level/solution/SolutionDriver.h"
#include "meta/DollHouseView.h"
#include "meta/TaskTracker.h"
#include "miners/MinerScript.h"
#include "monetisation/GJAnalyticsManager.h"
#include "objects/ExitScript.h"
#include "objects/ObstacleScript.h"
#include "screens/HoldTipScript.h"
#include "screens/UIManager.h"
#include "store/PlayerData.h"

namespace {

// The child at the record's place in its list; the build creates them in order.
template <class Behaviour, class Record>
Behaviour* InstanceAt(const std::vector<Record>& records, const Record& record, engine::GameObject* parent) {
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records are matched by address, not by value, so the caller must pass the element inside
        // the level's own list. A copy with equal contents finds nothing and yields null.
        if (&records[i] != &record) continue;
        const auto& children = parent->children();
        return i < children.size() ? children[i]->GetComponent<Behaviour>() : nullptr;
    }
    return nullptr;
}

} // namespace

LevelBroadcaster GameManager::Broadcaster() const {
    return LevelBroadcaster(obstaclesParent, minersParent, exitDoor ? &exitDoor->gameObject() : nullptr);
}

bool GameManager::AutoSimulateTouch() const {
    return autoSimulateTouch && CurrentLevelId() != RuntimeContentIds::firstLevelId;
}

void GameManager::Update() {
    const float dt = engine::Time::deltaTime();
    // The server clock moves first, because the timers on the next line are measured against
    // GetServerTime.
    if (serverTimer) serverTimer->Update(dt);
    if (globalTimer) globalTimer->UpdateTimers(dt, GetServerTime());
}

void GameManager::RouteTouches() {
    if (EditState::EditorEnabled() && EditState::current.isMouseOverEditorWindow) {
        Logger::Log("Mouse was over LevelEditor Window");
        currentSandType = -1;
        return;
    }
    if (!mapping_.valid()) mapping_.SetCamera(engine::Camera::FindMain(scene()));
    const bool solutionPlaysItself = AutoSimulateTouch() && (isPlayingSolution || isShowingSolution);
    // The touches of the frames since the last step, so a cut lands on the
    // same step at any frame rate.
    for (const engine::Touch& touch : scene().engine().input().stepTouches()) {
        // While a solution plays by itself, touches never reach the touch handler and so cannot
        // cut; holding and lifting the finger only switches the fast forward.
        if (!solutionPlaysItself) {
            if (touchHandler) touchHandler->HandleTouch(touch, engine::Time::time());
        } else if (touch.phase == engine::TouchPhase::Stationary) {
            BeginFastForward();
        } else if (touch.phase == engine::TouchPhase::Ended) {
            EndFastForward();
        }
    }
}

void GameManager::FixedUpdate() {
    // Tested before the screen check, so the limit holds on every screen. With levelStartStep 1000
    // and a limit of 600, the engine is held once the fixed step count reaches 1600.
    if (stepLimit > 0 && !buildRunning && LevelSteps() >= stepLimit) scene().engine().HoldFixedSteps(true);
    if (UIManager::state != GameState::gameView) return;
    RouteTouches();
    // The flag is cleared before the skip, so a request made during the skip is kept. The return
    // keeps the solution driver from stepping in the same step.
    if (skipLevelInNextFrame) {
        skipLevelInNextFrame = false;
        SkipLevelNow();
        return;
    }
    solutions().Step();
}

void GameManager::MinersPlanPaths() {
    for (const auto& miner : minerList)
        if (miner && miner->IsAlive()) miner->ExecutePathFinder(miner->Position() + miner->Up() * 1.5f, false);
}

void GameManager::PausePhysics() {
    if (physicsPaused) return;
    Logger::Log("Pause Physics");
    Broadcaster().Send("Pause");
    physicsPaused = true;
}

void GameManager::ResumePhysics() {
    // While the doll house is active the level stays paused and isShowingSolution keeps its value;
    // a later call has to do the resume.
    if (DollHouseView::IsActive() || !physicsPaused) return;
    Logger::Log("Resume Physics");
    isShowingSolution = false;
    Broadcaster().Send("Resume");
    physicsPaused = false;
}

void GameManager::BeginFastForward() {
    // A resting finger calls this again on every stationary touch. The fastForward test makes one
    // hold count as one use in usedFastForward and in the task reports.
    if (isRecordingSolution || fastForward || editSandMode) return;
    fastForward = true;
    Logger::Log("begin fastforward");
    engine::Time::setTimeScale(fastForwardSpeed);
    UIManager::ShowFastForwardIcon(true);
    HoldTipScript::Show(false);
    ++usedFastForward;
    // Must run before the level is stored as last used below, or the comparison would always
    // match. A second use in the same level then reports only the FastForward task.
    if (!playerData || playerData->GetFastForwardLastUsedInLevel() != CurrentLevelId())
        TaskTracker::Report(TaskTypeEnum::UseFastForwardInLevels, 1);
    TaskTracker::Report(TaskTypeEnum::FastForward, 1);
    if (playerData) playerData->SetFastForwardLastUsedToCurrentLevel();
}

void GameManager::EndFastForward() {
    if (!fastForward) return;
    Logger::Log("end fastforward");
    fastForward = false;
    engine::Time::setTimeScale(1.0f);
    UIManager::ShowFastForwardIcon(false);
    touchTime = engine::Time::time();
    // The finger must be held still again before the next fast forward.
    if (touchHandler) touchHandler->touchTime = touchTime;
}

void GameManager::EditModeBegan() {
    Logger::Log("Broadcast EditModebegan");
    // Listeners hear of the edit mode before the pause; EditModeEnded likewise goes out before the
    // resume.
    Broadcaster().Send("EditModeBegan");
    PausePhysics();
}

void GameManager::EditModeEnded() {
    Broadcaster().Send("EditModeEnded");
    ResumePhysics();
}

// The obstacle must be a reference into levelData->obstacles, since the lookup goes by address and
// list position.
ObstacleScript* GameManager::FindObstacleInstance(const Obstacle& obstacle) const {
    if (!levelData) return nullptr;
    return InstanceAt<ObstacleScript>(levelData->obstacles, obstacle, obstaclesParent);
}

MinerScript* GameManager::FindMinerInstance(const MinerItem& minerItem) const {
    if (!levelData) return nullptr;
    return InstanceAt<MinerScript>(levelData->minerItems, minerItem, minersParent);
}

ServerTimer::TimePoint GameManager::GetServerTime() const {
    // Without a server timer the earliest possible time point is returned, so callers must not
    // take the result for a real date unchecked.
    return serverTimer ? serverTimer->GetTime() : ServerTimer::TimePoint::min();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (serverTimer) serverTimer->StopPing();
        return;
    }
    Logger::Log("OnApplicationPause:False timeSinceSync:" + std::to_string(engine::Time::time() - lastSync));
    if (serverTimer) serverTimer->ResumePing();
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->AppResumedEvent();
}

void GameManager::RegisterTimer(const std::string& timerKey, GlobalTimer::Callback onTimerFinishedCallback, int hours,
                                int minutes, int seconds) {
    if (globalTimer) globalTimer->RegisterTimer(timerKey, std::move(onTimerFinishedCallback), hours, minutes, seconds);
}

void GameManager::RegisterTimerForDayChanged(const std::string& timerKey,
                                             GlobalTimer::Callback onTimerFinishedCallback) {
    if (globalTimer) globalTimer->RegisterTimerForDayChanged(timerKey, std::move(onTimerFinishedCallback));
}

std::string GameManager::GetTimerWithKey(const std::string& timerKey) const {
    // The text for an absent timer service looks like an ordinary timer text; DoesTimerExist tells
    // the two apart by answering false.
    return globalTimer ? globalTimer->GetTimer(timerKey) : "00:00:00";
}

bool GameManager::DoesTimerExist(const std::string& timerKey) const {
    return globalTimer && globalTimer->DoesTimerExistWithKey(timerKey);
}

void GameManager::ApplyFakeTimer(int year, int month, int day, int hour, int minute, int second) {
    if (serverTimer) serverTimer->ApplyFakeTimer(year, month, day, hour, minute, second);
}

void GameManager::ResetServerTimer() {
    if (serverTimer) serverTimer->ResetToActualServerTime();
}

bool GameManager::IsFakeTimer() const { return serverTimer && serverTimer->IsFakeTimerApplied(); }

/*
 * Receives what happens to miners and props during play and turns it into results: recorded
 * solution entries, terrain cuts, counters, screens and statistics. The first win or loss is
 * frozen by NoteOutcome, and CurrentOutcome returns that snapshot from then on. Until then it is
 * worked out from the live counters. Events go through RecordEvent or RecordEntry, which do
 * nothing unless a solution is being recorded, so the triggers can call them freely. The last exit
 * either closes a recording or stores the solve, never both.
 */
#include <cmath>
#include <string>

#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/runtime/ILevelFlowStore.h"
#include "level/runtime/RuntimeContentIds.h"
#include "level/solution/SolutionDriver.h"
#include "miners/MinerScript.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "objects/BombScript.h"
#include "objects/CoinScript.h"
#include "objects/Explosion.h"
#include "objects/ObstacleScript.h"
#include "screens/GameOverTipScript.h"
#include "screens/GameOverView.h"
#include "screens/GameView.h"
#include "screens/HoldTipScript.h"
#include "screens/NoAdsPopup.h"
#include "screens/UIManager.h"
#include "store/LevelState.h"
#include "store/PlayerData.h"

namespace {

// Measured along the bumper's own up direction. Unrotated, a box 5 high centred 3 above the
// record's position covers 0.5 to 5.5 above it.
constexpr float kBumperCutOffset = 3.0f;
constexpr glm::vec2 kBumperCut{6.0f, 5.0f};

// Zero stands both for the first child and for a child that was not found, so the result alone
// does not prove a match.
int ChildIndex(const engine::GameObject* parent, const engine::GameObject& child) {
    if (!parent) return 0;
    const auto& children = parent->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == &child) return static_cast<int>(i);
    return 0;
}

} // namespace

void GameManager::RecordEntry(const SolutionPlayback& entry) {
    if (!isRecordingSolution) return;
    if (!solution) solution.emplace();
    // Each event becomes a frame of its own in the last section, so there must be a section before
    // back() is used.
    if (solution->sectionList.empty()) solution->sectionList.emplace_back();
    SolutionPlaybackFrame frame;
    frame.pList.push_back(entry);
    solution->sectionList.back().playbackFrames.push_back(std::move(frame));
}

void GameManager::RecordEvent(PlaybackItem item, int index, const engine::Transform& at, PlaybackAction action,
                              int minerState) {
    if (isRecordingSolution)
        RecordEntry(SolutionPlayback(item, index, at.position(), at.eulerAngles().z, action, minerState));
}

bool GameManager::RecordObstacleEvent(engine::Component& object, PlaybackAction action) {
    const auto* obstacle = object.gameObject().GetComponent<ObstacleScript>();
    // An object without an ObstacleScript is recorded under index 0.
    RecordEvent(PlaybackItem::obstacle, obstacle ? obstacle->index : 0, object.transform(), action, 0);
    return true;
}

void GameManager::MinerDidExit(engine::Component& miner) {
    // Once the game over screen has taken over, a miner that still reaches the exit no longer
    // counts and cannot complete the level.
    if (UIManager::state != GameState::gameView) return;
    --minersLeft;
    Logger::Log("MinerDidExit miners left:" + std::to_string(minersLeft));
    if (engine::GameObject* party = scene().engine().prefabs().Instantiate("GoalParty", miner.transform().position()))
        levelObjects.Add(party);
    const auto* exiting = dynamic_cast<const MinerScript*>(&miner);
    // Recorded before the check for remaining miners, so the last exit is in the recording before
    // EndRecordSolution closes it.
    RecordEvent(PlaybackItem::miner, ChildIndex(minersParent, miner.gameObject()), miner.transform(),
                PlaybackAction::Exit, exiting ? static_cast<int>(exiting->state) : 0);
    if (minersLeft > 0) return;
    Logger::Log("level completed");
    // Comes after minersLeft was lowered, so the frozen result includes this exit.
    NoteOutcome("won");
    EndFastForward();
    // A recording ends with the last exit and is stored instead of the solve.
    if (isRecordingSolution) {
        solutions().recorder.EndRecordSolution(true);
        return;
    }

    const int id = CurrentLevelId();
    // What the touch ends stored already is not stored twice.
    const auto sinceActive = static_cast<float>(engine::Time::time() - lastActiveTime);
    // If the last stored activity was at 50 seconds and the exit comes at 62, only 12 seconds are
    // added here and to the flow store.
    timeSpentInLevel += sinceActive;
    bool firstTime = false;
    if (flowStore) {
        flowStore->AddTimeSpent(id, sinceActive);
        firstTime = flowStore->DidSolveLevel(id, goldList);
    }
    UIManager::LevelCompleted(id, firstTime);
    if (playerData && playerData->savingFailed) UIManager::ShowSavingFailedPopup();
    GJAnalyticsManager* hub = GJAnalyticsManager::instance;
    if (const auto record = flowStore ? flowStore->GetLevelAnalyticsInfo(id) : std::nullopt; hub && record) {
        // Fetched after the time and the solve were handed to the flow store. Without a statistics
        // record, the time counted in this object is sent instead.
        const auto stats = store ? store->FindLevelStats(id) : std::nullopt;
        hub->PrepareLevelCompleted(*record, playerData ? playerData->collectedValue : 0,
                                   stats ? static_cast<float>(stats->time_spent) : timeSpentInLevel, firstTime,
                                   usedFastForward, stats && stats->solution_unlocked ? 1 : 0,
                                   playerData ? playerData->Coins() : 0);
    }
    HoldTipScript::Show(false);
    // EndFastForward leaves the time scale alone when no fast forward was on, so levels with
    // simulated touches are set back to normal speed here as well.
    if (AutoSimulateTouch()) engine::Time::setTimeScale(1.0f);
}

void GameManager::MinerDidDie(engine::Component& miner) {
    NoteOutcome("lost");
    // The first death of the attempt is the one the screen names.
    if (const auto* dead = dynamic_cast<const MinerScript*>(&miner);
        GameOverView::instance && UIManager::state != GameState::gameOverView)
        GameOverView::instance->SetCause(dead ? dead->deathCause : DeathCause::Unknown);
    UIManager::StateDidChange(GameState::gameOverView);
    EndFastForward();
    if (GameView::instance) GameView::instance->PlayRestartButton("Alert");
}

void GameManager::GameIsLost(bool force) {
    const bool tutorialStage = level && level->stage_id == RuntimeContentIds::tutorialStageId &&
                               level->id != RuntimeContentIds::tutorialLevelWithoutLoseTip;
    // Without force, only levels of the tutorial stage show the tip, and one of them is exempt.
    // Unlike MinerDidDie, this does not switch to the game over screen.
    if (!force && !tutorialStage) return;
    NoteOutcome("lost");
    isGameLost = true;
    GameOverTipScript::Show(true);
    Logger::Log("Animate Restart Button");
    if (GameView::instance) GameView::instance->PlayRestartButton("Alert");
}

long long GameManager::LevelSteps() const {
    return static_cast<long long>(engine::Time::fixedStepCount()) - levelStartStep;
}

LevelRunResult GameManager::CurrentOutcome() const {
    if (outcome) return *outcome;
    LevelRunResult now;
    now.miners = totalMiners;
    // With 5 miners in total and 2 left this gives 3. The dead are counted separately below,
    // leaving out monsters and empty handles.
    now.exited = totalMiners - minersLeft;
    for (const auto& miner : minerList)
        if (miner && !miner->isMonster && !miner->IsAlive()) ++now.dead;
    now.coins = coinsPickedUp;
    now.steps = buildRunning ? 0 : LevelSteps();
    // Derived from steps, not from a clock, so it does not depend on the frame rate: 300 steps of
    // 0.02 seconds give 6 seconds.
    now.game_seconds = static_cast<double>(now.steps) * engine::Time::fixedDeltaTime();
    return now;
}

void GameManager::NoteOutcome(const char* result) {
    // The first result stands: a death after the win changes nothing. The snapshot must be taken
    // before outcome is set, because CurrentOutcome returns outcome once it exists.
    if (outcome || buildRunning) return;
    LevelRunResult decided = CurrentOutcome();
    decided.result = result;
    outcome = decided;
}

bool GameManager::CollectGold(CoinScript& coin) {
    Logger::Log("CollectGold!");
    ++coinsPickedUp;
    // Outside the live state the pickup counts for the outcome and the recording, but neither
    // goldList nor the player's data changes.
    if (level && level->state == static_cast<int>(LevelState::Live)) {
        // goldIndex is the coin's place in goldList, while index is its obstacle number; the two
        // must not be swapped. The range test skips coins that were never numbered.
        if (coin.goldIndex >= 0 && coin.goldIndex < static_cast<int>(goldList.size()))
            goldList[static_cast<std::size_t>(coin.goldIndex)] = 1;
        if (playerData) playerData->CollectGold(coin.index, coin.value());
    }
    RecordEvent(PlaybackItem::obstacle, coin.index, coin.transform(), PlaybackAction::Pickup, 0);
    if (GameView::instance)
        GameView::instance->ShowRewardLabel(coin.transform().position(), "+" + std::to_string(coin.value()));
    return true;
}

bool GameManager::TriggerBombExplosion(BombScript& bomb) {
    Logger::Log("trigger bomb explosion");
    RecordEvent(PlaybackItem::obstacle, bomb.index, bomb.transform(), PlaybackAction::Explode, 0);
    const glm::vec3 at = bomb.transform().position();
    // A blastRadius of 4 at scale 1.5 gives 12 as the size handed to the cutter.
    if (terrain()) cutter().CutRoundHoleAt({at.x, at.y}, bomb.blastRadius * 2.0f * bomb.scale, true);
    BombScript* sent = &bomb;
    // Goes to obstacles and miners only; the exit door is not addressed.
    Broadcaster().Send("BombDidExplode", LevelBroadcaster::Obstacles | LevelBroadcaster::Miners, sent);
    if (engine::GameObject* blast = scene().engine().prefabs().Instantiate("Explosion", at)) {
        blast->AddComponent<Explosion>()->Show(bomb.scale);
        levelObjects.Add(blast);
    }
    return true;
}

bool GameManager::TriggerBumper(ObstacleScript& bumper) {
    RecordEvent(PlaybackItem::obstacle, bumper.index, bumper.transform(), PlaybackAction::Bump, 0);
    if (!bumper.obstacle || !terrain()) return true;
    const float radians = bumper.obstacle->rotation * 3.14159265f / 180.0f;
    // The record's up direction: rotation 0 gives (0, 1) and 90 gives (-1, 0), which moves the cut
    // to the left of the bumper.
    const glm::vec2 up{-std::sin(radians), std::cos(radians)};
    cutter().CutBoxHoleAt(bumper.obstacle->pos + up * kBumperCutOffset, kBumperCut, bumper.obstacle->rotation, true);
    return true;
}

bool GameManager::TriggerBreakRock(ObstacleScript& breakScript, glm::vec2 position, float angle) {
    // Position and angle come from the caller, not from the object's transform as with the other
    // obstacle events.
    RecordEntry(SolutionPlayback(PlaybackItem::obstacle, breakScript.index, position, angle, PlaybackAction::Break, 0));
    return true;
}

bool GameManager::TriggerFireOn(engine::Component& flamable) {
    return RecordObstacleEvent(flamable, PlaybackAction::FireOn);
}
bool GameManager::TriggerFireOff(engine::Component& flamable) {
    return RecordObstacleEvent(flamable, PlaybackAction::FireOff);
}
bool GameManager::TriggerFireDone(engine::Component& flamable) {
    return RecordObstacleEvent(flamable, PlaybackAction::FireDone);
}

void GameManager::InterstitialClosed() {
    // Unscaled time keeps the measured length independent of the game's time scale.
    const double seconds = engine::Time::unscaledTime() - GJAdsManager::Instance().startShowInterstitialTime;
    Logger::Log("\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2InterstitialClosed after " + std::to_string(seconds) + " secs");
    if (NoAdsOfferCounter::Counts(seconds) && GJAnalyticsManager::instance)
        GJAnalyticsManager::instance->DidShowInterstitialAd();
    // The offer is told of every closed ad, even one too short to be reported above. Without
    // player data the player counts as not having no_ads.
    if (noAdsOffer.InterstitialClosed(seconds, playerData && playerData->no_ads())) NoAdsPopup::Show();
    ResumePhysics();
}

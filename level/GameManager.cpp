/*
 * Brings the level runtime up with its scene object and takes it down again. The first instance to
 * wake claims the shared instance pointer and fills LevelCommands::current with lambdas that hold
 * this object's raw pointer, so they must be gone before the object is. Every instance then
 * registers its hosts and fills in whatever scene parents are unset, ending with the terrain, the
 * cutter and the touch handler, which depend on one another in that order.
 */
#include "level/GameManager.h"
#include "engine/physics/Collider2D.h"

#include "core/Logger.h"
#include "core/solution/RecordingMarker.h"
#include "core/solution/SolutionScript.h"
#include "core/solution/TutorialHand.h"
#include "core/terrain/SandLoop.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TouchHandler.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "level/solution/SolutionDriver.h"
#include "meta/RoomScript.h"
#include "miners/blood/SplatterManager.h"
#include "objects/ExitScript.h"
#include "objects/FurnitureObstacleScript.h"
#include "screens/LevelCommands.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    if (!instance) {
        instance = this;
        InstallScreenCommands();
    }
    // Miners and props report to the runtime that built them.
    minerHost_.Register();
    obstacleHost_.Register();
    MakeSceneParents();
}

void GameManager::Start() { OnRemoteConfigResponse(); }

// Also public, so it can run again after Start; a later call overwrites the earlier value.
void GameManager::OnRemoteConfigResponse() {
    // Bare level runs have no configuration; the built-in values stay.
    if (const auto* remote = scene().FindObjectOfType<RemoteConfigHandler>())
        noAdsOffer.nextPoputAfterShownAds = remote->GetValue<int>("no_ads_frequency");
}

void GameManager::OnDestroy() {
    // The hold is kept by the engine, not by this component, so it would outlast a build that ends
    // with this object.
    if (buildRunning) HoldLevelSteps(false);
    if (serverTimer) serverTimer->SaveLastSyncTimer();
    // A second instance never installed its commands, so its end must leave the first one's
    // pointer and commands alone.
    if (instance != this) return;
    instance = nullptr;
    LevelCommands::current = {};
}

void GameManager::InstallScreenCommands() {
    LevelCommands& commands = LevelCommands::current;
    commands.startLevel = [this] { EnterGameView(); };
    commands.restart = [this] { RestartButtonTapped(); };
    commands.skip = [this] { SkipButtonTapped(); };
    commands.hint = [this](bool free) { solutions().hint.HintButtonTapped(free); };
    commands.levelUp = [this](bool showAd) { LevelUp(showAd); };
    commands.back = [this] { BackButtonTapped(); };
    commands.play = [this] { PlayButtonTapped(); };
    commands.switchToLevel = [this](int level_id) { SwitchToLevel(level_id, false); };
    commands.cleanupLevel = [this] { CleanupLevel(); };
    // Credits the level only while its record is the one held: with level 8 loaded, a late call
    // for level 7 does nothing.
    commands.creditCompletedLevel = [this](int level_id) {
        if (playerData && level && level->id == level_id) playerData->LevelCompleted(*level);
    };
    commands.pausePhysics = [this] { PausePhysics(); };
    commands.isPhysicsPaused = [this] { return physicsPaused; };
    commands.resumePhysics = [this] {
        // The guided first level waits for the player's first touch.
        if (!solutions().guided.WaitsForTouch()) ResumePhysics();
    };
    commands.clearSolutionArrow = [this] {
        if (solutions().player.solutionArrow) solutions().player.solutionArrow->CleanUp(true);
    };
    commands.dropRecording = [this] { solutions().recorder.EndRecordSolution(false); };
    // Time scale goes back to 1 only when touches are simulated; otherwise a fast-forward keeps
    // its speed.
    commands.releaseUnusedMemory = [this] {
        dragIndex = 0;
        if (AutoSimulateTouch()) engine::Time::setTimeScale(1.0f);
    };
    commands.restarts = [this] { return restarts; };
    commands.isPlayingSolution = [this] { return isPlayingSolution; };
    commands.isRecordingSolution = [this] { return isRecordingSolution; };
    commands.freeSolutionsRV = [this] { return freeSolutionsRV; };
}

// Fills only the pointers that are still null, so objects set in the scene are kept.
void GameManager::MakeSceneParents() {
    if (!gameLevel) gameLevel = scene().CreateObject("GameLevel");
    if (!soilParent) soilParent = scene().CreateObject("Soil", gameLevel);
    if (!obstaclesParent) obstaclesParent = scene().CreateObject("Obstacles", gameLevel);
    if (!minersParent) minersParent = scene().CreateObject("Miners", gameLevel);
    if (!SplatterManager::instance) scene().CreateObject("SplatterManager")->AddComponent<SplatterManager>();
    if (!tutHand) tutHand = scene().CreateObject("TutHand", gameLevel)->AddComponent<TutorialHand>();
    if (!marker) marker = &scene().CreateObject("Marker", gameLevel)->AddComponent<RecordingMarker>()->gameObject();
    // A soil parent set in the scene may already carry its terrain, so look before adding one.
    terrain_ = soilParent->GetComponent<Terrain>();
    if (!terrain_) terrain_ = soilParent->AddComponent<Terrain>(levelObjects);
    if (!effects_.sandLoop) effects_.sandLoop = soilParent->AddComponent<SandLoop>(sandSound_);
    effects_.debrisBurst = [this](glm::vec2 at, int amount, float radius) { SandDebris(at, amount, radius); };
    // The cutter takes the terrain and the effects, and the touch handler takes the cutter, so
    // this order is required.
    cutter_ = std::make_unique<TerrainCutter>(*terrain_, &effects_);
    ownTouchHandler_ = std::make_unique<TouchHandler>(touchHost_, *cutter_, mapping_);
    // A handler set by the scene stays the active one; the own handler is still made and wired
    // below.
    if (!touchHandler) touchHandler = ownTouchHandler_.get();
    ownTouchHandler_->solution = &solutions();
    ownTouchHandler_->tutHand = tutHand;
}

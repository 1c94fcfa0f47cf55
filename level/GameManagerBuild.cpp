/*
 * Turns the current level definition into scene objects and clears them away again. SetupLevel
 * picks the theme, ends any earlier build and starts BuildLevel as a coroutine, which holds the
 * engine's fixed steps while it cleans up, cuts the terrain, places exit, miners and obstacles
 * over several frames, and then lets the steps run. What gets built is noted in levelObjects,
 * minerList and similar lists, and CleanupLevel works from those, so an object missing from them
 * would outlive its level.
 */
#include <chrono>
#include <cmath>

#include "core/EditState.h"
#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/audio/SoundRandom.h"
#include "core/camera/CameraScript.h"
#include "core/camera/OptimizeFPS.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainBuilder.h"
#include "core/terrain/TerrainCell.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/solution/SolutionDriver.h"
#include "meta/DollHouseView.h"
#include "meta/RoomScript.h"
#include "miners/MinerScript.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "objects/ArcWallScript.h"
#include "objects/ExitScript.h"
#include "objects/FurnitureObstacleScript.h"
#include "objects/debris/DebrisRandom.h"
#include "screens/GameOverTipScript.h"
#include "screens/GameView.h"
#include "screens/HoldTipScript.h"
#include "store/PlayerData.h"

namespace {

// Lengths of the fixed step: 0.02 gives 50 steps per second of game time, 0.01 gives 100.
constexpr float kFullStep = 0.02f;
constexpr float kHalfStep = 0.01f;
constexpr double kSlowBuildMs = 10999.0;

// The first texture with the name wins; a name that is not in the list gives null, which callers
// store as it is.
std::shared_ptr<engine::Texture> FindTexture(const TextureConfig& config, const std::string& name) {
    for (const auto& texture : config.sandTextureList)
        if (texture && texture->name == name) return texture;
    return nullptr;
}

} // namespace

// The player's level comes before the built definition, so the two may differ while a switch is
// under way. Gives 0 when there is neither.
int GameManager::CurrentLevelId() const {
    if (playerData) return playerData->level_id;
    return levelData ? levelData->level_id : 0;
}

// An index outside the list falls back to the first theme: with three themes, both -1 and 5 give
// theme 0. An empty pack gives a default Theme.
void GameManager::SetTheme(int themeIndex) {
    const auto& list = themePack.themeList;
    if (list.empty()) {
        theme = Theme{};
        return;
    }
    const bool inRange = themeIndex >= 0 && themeIndex < static_cast<int>(list.size());
    theme = list[inRange ? static_cast<std::size_t>(themeIndex) : 0];
}

// A negative themeIndex asks for the theme of the level's stage. The build started here finishes
// some frames later, so the level is not ready when this returns.
void GameManager::SetupLevel(int themeIndex) {
    Logger::Log("setupLevel:" + std::to_string(levelData ? levelData->level_id : 0));
    if (OptimizeFPS::instance) OptimizeFPS::instance->UpdateQualityBasedOnCurrentFPS();
    const int currentId = CurrentLevelId();
    // Restarts are counted per level: with 2 restarts on level 7, setting up 7 again keeps the 2,
    // while setting up 8 starts from 0.
    if (currentId != lastLevel_id) {
        restarts = 0;
        lastLevel_id = currentId;
    }

    // Theme: the stage's, unless the caller names one.
    level.reset();
    if (store) level = store->GetLevelForID(currentId);
    int chosen = 0;
    // The record was just reset and can only come from the store, so a set level means store is
    // not null in this branch.
    if (level && themeIndex < 0) {
        // A stage id of 0 or less becomes 1 and stays so in the record. An unknown stage, say 9,
        // borrows the theme of stage 1, and theme 0 is left if that is missing too.
        if (level->stage_id <= 0) level->stage_id = 1;
        std::optional<Stage> stage = store->GetStageForID(level->stage_id);
        if (!stage) stage = store->GetStageForID(1);
        chosen = stage ? stage->theme_index : 0;
    } else if (level) {
        chosen = themeIndex;
    }
    SetTheme(chosen);
    isGameLost = false;
    HoldTipScript::Show(false);
    GameOverTipScript::Show(false);
    if (GameView::instance) GameView::instance->PlayRestartButton("Idle");

    GJAdsManager& ads = GJAdsManager::Instance();
    const bool noAds = playerData && playerData->no_ads();
    // The first setup of a session requests no interstitial, and players without ads never request
    // one here. The rewarded video below is requested for everyone.
    if (isTheFirstimeInTheGame)
        isTheFirstimeInTheGame = false;
    else if (!noAds)
        ads.RequestInterstitial();
    ads.RequestRV();

    // A stopped build cannot reach its own release, so the hold is lifted here; the new build
    // takes its own. Without a definition no build starts and the steps run on.
    StopCoroutine("BuildLevel");
    HoldLevelSteps(false);
    if (levelData) StartCoroutine(BuildLevel(true), "BuildLevel");
    if (fastForward) EndFastForward();
    solutions().guided.SetupLevel(currentId);
}

// Bump maps are found by adding "Bump" to the path, so "Rock" also looks for "RockBump". The
// terrain has its own copy of the look, which must be set before the cells are built.
void GameManager::ApplySurfaceLook() {
    sandTexture = FindTexture(textureConfig, theme.sandPath);
    rockTexture = FindTexture(textureConfig, theme.rockPath);
    rockBump = FindTexture(textureConfig, theme.rockPath + "Bump");
    bgTexture = FindTexture(textureConfig, theme.bgPath);
    bgBump = FindTexture(textureConfig, theme.bgPath + "Bump");
    sandColor = theme.sandColor;
    rockColor = theme.rockColor;
    rockBevelColor = theme.rockBevelColor;
    bgColor = theme.bgColor;
    skyColor = theme.skyColor;
    TerrainLook& look = terrain_->look;
    look.sandTexture = sandTexture;
    look.sandColor = sandColor;
    look.rockTexture = rockTexture;
    look.rockBump = rockBump;
    look.rockColor = rockColor;
    look.rockBevelColor = rockBevelColor;
}

// buildRunning mirrors the engine's hold, so OnDestroy knows whether there is one to lift. Change
// the two together.
void GameManager::HoldLevelSteps(bool held) {
    buildRunning = held;
    scene().engine().HoldFixedSteps(held);
}

engine::Routine GameManager::BuildLevel(bool frameDelay) {
    // Nothing moves until the last part is built, however the frames fall.
    HoldLevelSteps(true);
    outcome.reset();
    const auto started = std::chrono::steady_clock::now();
    LevelData& data = *levelData;
    const int levelId = data.level_id;
    if (GJAnalyticsManager* hub = GJAnalyticsManager::instance) hub->CrashLog("BuildLevel " + std::to_string(levelId));
    // While recording, solution holds the recording in progress, which a load from the store would
    // overwrite.
    if (!isRecordingSolution) solution = store ? store->GetSolution(levelId) : std::nullopt;

    // Both streams start from the level id, so every build of a level draws
    // the same values; sounds draw from their own.
    GJRandom::SetSeed(static_cast<std::uint32_t>(levelId));
    SoundRandom::SetSeed(static_cast<std::uint32_t>(levelId));
    DebrisRandom::Seed(static_cast<std::uint32_t>(levelId));

    levelStartTime = engine::Time::time();
    lastActiveTime = levelStartTime;
    timeSpent = 0.0f;
    timeSpentInLevel = 0.0f;
    usedFastForward = 0;

    // A zoom of 1 or less counts as unset: 0 becomes 8, while 12 is kept. The change is made in
    // levelData itself.
    if (data.zoomToFitCellsX <= 1.0f) data.zoomToFitCellsX = 8.0f;
    if (CameraScript::instance) {
        if (EditState::EditorEnabled())
            CameraScript::instance->RefreshCameraAspect(true);
        else if (DollHouseView::IsActive())
            CameraScript::instance->RefreshCameraAspect(false);
        else
            CameraScript::instance->UpdateCameraAspect(8.0f);
    }

    const auto cells = static_cast<std::size_t>(GameGlobals::soilColumns * GameGlobals::soilRows);
    // A list that is too short is replaced as a whole, not padded: one missing cell turns the
    // entire grid to 1.
    if (data.soilItems.size() < cells) data.soilItems.assign(cells, 1);

    ApplySurfaceLook();
    CleanupLevel();
    // The level's own step; the clean-up above has just reset it.
    engine::Time::setFixedDeltaTime(data.halfTimeStep ? kHalfStep : kFullStep);
    Logger::Log("BuildLevel");
    stoneCoins = 0;
    // Set before the first object is made, so a build stopped halfway is still cleared by the next
    // CleanupLevel.
    levelObjectsCreated = true;

    // The terrain must stand before BuildMiners, which cuts holes into it.
    TerrainBuilder(*terrain_, *cutter_).Build(data.soilItems, editSandMode, screenRatio);

    totalMiners = 0;
    minersLeft = 0;
    minerList.clear();
    BuildExit();
    BuildMiners();

    // Spreads the work over two frames. SetupLevel may stop the build at this wait or the next
    // one, leaving a partial level for the next clean-up.
    if (frameDelay) co_await engine::WaitForEndOfFrame{};

    BuildObstacles();
    splashArray = splashList;
    for (engine::GameObject* object : scene().AllObjects())
        if (object->name == "Directional Light")
            if (auto* light = object->GetComponent<engine::Light>()) light->color = glm::vec3(theme.lightColor);
    if (bgRender) bgRender->material().SetColor("_Color", skyColor);
    co_await engine::WaitForEndOfFrame{};

    SortFurniture();
    // Wall-clock time from the start, so the frames spent waiting count as well.
    lastBuildMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    ReportBuildTime();
    // Read while the steps are still held, so the level's first step comes after this number.
    levelStartStep = static_cast<long long>(engine::Time::fixedStepCount());
    HoldLevelSteps(false);
}

// A slow build sends both the exception and the event. Without the hub or an active service
// nothing is sent, but lastBuildMilliseconds keeps the time.
void GameManager::ReportBuildTime() {
    GJAnalyticsManager* hub = GJAnalyticsManager::instance;
    if (!hub || !CloudService::IsServiceActivated()) return;
    const long long ms = std::llround(lastBuildMilliseconds);
    if (lastBuildMilliseconds > kSlowBuildMs)
        hub->CrashException("Build Level took longer than 10 seconds ms:" + std::to_string(ms));
    hub->LogEvent("app_eng_performance_build_level", {platform::AnalyticsParameter::Int("time_in_ms", ms)});
}

void GameManager::BuildExit() {
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    const ExitItem& item = levelData->exitItem;
    engine::GameObject* exit = prefabs.Instantiate("Exit", {item.pos.x, item.pos.y, 7.0f}, {1, 0, 0, 0}, gameLevel);
    if (!exit) return;
    // Pins the place relative to gameLevel, so the exit moves with its parent.
    exit->transform().setLocalPosition({item.pos.x, item.pos.y, 7.0f});
    exitDoor = exit->GetComponent<ExitScript>();
    if (exitDoor) exitDoor->Setup(item);
    levelObjects.Add(exit);
}

// Monsters join minerList but are not counted and get no hole: two miners and one monster give a
// list of 3 and a totalMiners of 2. The index passed to Setup is the place in minerItems, so a
// prefab that fails to appear does not shift the later ones.
void GameManager::BuildMiners() {
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    const auto& items = levelData->minerItems;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const MinerItem& item = items[k];
        const bool monster = item.monsterType != 0;
        engine::GameObject* miner = prefabs.Instantiate(
            monster ? "Monster" : "Miner", {item.pos.x, item.pos.y - 2.9f, 2.0f}, {1, 0, 0, 0}, minersParent);
        if (!miner) continue;
        levelObjects.Add(miner);
        if (auto* behaviour = miner->GetComponent<MinerScript>()) {
            minerList.emplace_back(behaviour);
            behaviour->Setup(item, static_cast<int>(k));
            if (behaviour->splashCollider) splashList.emplace_back(behaviour->splashCollider);
        }
        if (!monster) {
            ++totalMiners;
            ++minersLeft;
            // The hole is centred on the item's own position, while the body stands 2.9 lower: an
            // item at y 10 puts the miner at 7.1.
            cutter_->CutRoundHoleAt(item.pos, 3.0f, false);
        }
    }
}

// Runs at the start of each build and from RestartLevel. Before the first build it only clears the
// splash list and resets the step.
void GameManager::CleanupLevel() {
    Logger::Log("CleanUpLevel");
    splashList.clear();
    engine::Time::setFixedDeltaTime(kFullStep);
    if (!levelObjectsCreated) return;

    for (auto& miner : minerList)
        if (miner) {
            miner->CleanUp();
            scene().Destroy(miner.get());
        }
    furnitureObstacles.clear();
    minerList.clear();
    goldList.clear();
    exitDoor.reset();
    // Cells and arc walls clean up while their objects still exist; DestroyAll below removes them.
    for (engine::GameObject* object : levelObjects.Objects()) {
        if (auto* cell = object->GetComponent<TerrainCell>()) cell->CleanUp();
        if (auto* arc = object->GetComponent<ArcWallScript>()) arc->CleanUp();
    }
    // At once, so a rebuild in this frame never meets the old level.
    levelObjects.DestroyAll();
    terrain_->ResetGrid(0);
    isPlayingSolution = false;
    isShowingSolution = false;
    solutions().LevelCleanedUp();
    // Whatever the state before, physics ends up running, or paused while the doll house is open.
    // A caller that wants to keep a pause must restore it afterwards, as RestartLevel does.
    PausePhysics();
    if (!DollHouseView::IsActive()) ResumePhysics();
    dragIndex = 0;
}

// Groups furniture into rooms by rounded position: pieces at (3.4, -1.6) and (2.8, -2.2) both get
// the key "3_-2" and share a room, while one at (3.6, -1.6) goes to "4_-2". Rooms are sorted once
// all pieces are in.
void GameManager::SortFurniture() {
    roomDict.clear();
    for (auto& furniture : furnitureObstacles) {
        if (!furniture || !furniture->obstacle) continue;
        const glm::vec2 p = furniture->obstacle->pos;
        const std::string key = std::to_string(static_cast<long>(std::nearbyint(p.x))) + "_" +
                                std::to_string(static_cast<long>(std::nearbyint(p.y)));
        auto& room = roomDict[key];
        if (!room) room = std::make_unique<RoomScript>();
        room->AddFurniture(&furniture->gameObject());
    }
    for (auto& [key, room] : roomDict) room->SortRoom();
    if (DollHouseView::instance) DollHouseView::instance->DoneSorting();
}

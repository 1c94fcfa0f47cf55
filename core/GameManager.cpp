/*
 * Sets up the level's scene on Awake: the parent objects, the terrain on the soil object, and the
 * cutter and touch handler that work on it. Later parts are built from earlier ones, so the order
 * in MakeSceneParents matters.
 */
#include "core/GameManager.h"
#include "engine/physics/Collider2D.h"

#include "core/Logger.h"
#include "core/solution/RecordingMarker.h"
#include "core/solution/SolutionDriver.h"
#include "core/solution/TutorialHand.h"
#include "core/terrain/SandLoop.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TouchHandler.h"
#include "engine/Scene.h"
#include "objects/ExitScript.h"
#include "objects/FurnitureObstacleScript.h"
#include "meta/RoomScript.h"

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    if (!instance) instance = this;
    // Miners report deaths and exits to the runtime that built them.
    minerHost_.Register();
    MakeSceneParents();
}

void GameManager::OnDestroy() {
    // A second manager never took the pointer, so its end must not clear it.
    if (instance == this) instance = nullptr;
}

void GameManager::MakeSceneParents() {
    // Parts already set are kept; gameLevel comes first because the others hang under it.
    if (!gameLevel) gameLevel = scene().CreateObject("GameLevel");
    if (!soilParent) soilParent = scene().CreateObject("Soil", gameLevel);
    if (!obstaclesParent) obstaclesParent = scene().CreateObject("Obstacles", gameLevel);
    if (!minersParent) minersParent = scene().CreateObject("Miners", gameLevel);
    if (!tutHand) tutHand = scene().CreateObject("TutHand", gameLevel)->AddComponent<TutorialHand>();
    if (!marker) marker = &scene().CreateObject("Marker", gameLevel)->AddComponent<RecordingMarker>()->gameObject();
    terrain_ = soilParent->GetComponent<Terrain>();
    if (!terrain_) terrain_ = soilParent->AddComponent<Terrain>(levelObjects);
    if (!effects_.sandLoop) effects_.sandLoop = soilParent->AddComponent<SandLoop>(sandSound_);
    // Needs terrain_ from above, and the touch handler below needs this cutter.
    cutter_ = std::make_unique<TerrainCutter>(*terrain_, &effects_);
    ownTouchHandler_ = std::make_unique<TouchHandler>(touchHost_, *cutter_, mapping_);
    // A handler set beforehand stays in use, though the own one is still built and wired.
    if (!touchHandler) touchHandler = ownTouchHandler_.get();
    ownTouchHandler_->solution = &solutions();
    ownTouchHandler_->tutHand = tutHand;
}

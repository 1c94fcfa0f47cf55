#include "core/GameManager.h"
#include "engine/physics/Collider2D.h"

#include "core/Logger.h"
#include "core/terrain/Terrain.h"
#include "engine/Scene.h"
#include "objects/ExitScript.h"
#include "objects/FurnitureObstacleScript.h"
#include "meta/RoomScript.h"

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    if (!instance) instance = this;
    MakeSceneParents();
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::MakeSceneParents() {
    if (!gameLevel) gameLevel = scene().CreateObject("GameLevel");
    if (!soilParent) soilParent = scene().CreateObject("Soil", gameLevel);
    if (!obstaclesParent) obstaclesParent = scene().CreateObject("Obstacles", gameLevel);
    if (!minersParent) minersParent = scene().CreateObject("Miners", gameLevel);
    terrain_ = soilParent->GetComponent<Terrain>();
    if (!terrain_) terrain_ = soilParent->AddComponent<Terrain>(levelObjects);
    cutter_ = std::make_unique<TerrainCutter>(*terrain_, &effects_);
}

#include "level/runtime/RuntimeObstacleHost.h"

#include "engine/GameObject.h"
#include "level/GameManager.h"
#include "miners/MinerScript.h"

RuntimeObstacleHost::~RuntimeObstacleHost() {
    if (current == this) current = nullptr;
}

bool RuntimeObstacleHost::isRecordingSolution() const { return game_.isRecordingSolution; }
bool RuntimeObstacleHost::isPlayingSolution() const { return game_.isPlayingSolution; }
bool RuntimeObstacleHost::physicsPaused() const { return game_.physicsPaused; }
int RuntimeObstacleHost::levelId() const { return game_.CurrentLevelId(); }
TerrainCutter* RuntimeObstacleHost::cutter() { return game_.terrain() ? &game_.cutter() : nullptr; }

SurfaceLook RuntimeObstacleHost::surfaceLook() const {
    return {game_.bgTexture, game_.bgBump, game_.bgColor, game_.skyColor};
}

SurfaceLook RuntimeObstacleHost::sandLook() const { return {game_.sandTexture, nullptr, game_.sandColor, game_.skyColor}; }

SurfaceLook RuntimeObstacleHost::rockLook() const {
    return {game_.rockTexture, game_.rockBump, game_.rockColor, game_.skyColor};
}

engine::GameObject* RuntimeObstacleHost::obstaclesParent() const { return game_.obstaclesParent; }
void RuntimeObstacleHost::AddLevelObject(engine::GameObject& object) { game_.levelObjects.Add(&object); }
bool RuntimeObstacleHost::TriggerBombExplosion(BombScript& bomb) { return game_.TriggerBombExplosion(bomb); }

bool RuntimeObstacleHost::TriggerBreakRock(ObstacleScript& rock, glm::vec2 position, float angle) {
    return game_.TriggerBreakRock(rock, position, angle);
}

bool RuntimeObstacleHost::CollectGold(CoinScript& coin) { return game_.CollectGold(coin); }

void RuntimeObstacleHost::MinerReachedExit(engine::GameObject& body) {
    if (auto* miner = body.GetComponentInParent<MinerScript>()) miner->CheckIfMinerWillExit();
}

void RuntimeObstacleHost::GameIsLost(bool force) { game_.GameIsLost(force); }

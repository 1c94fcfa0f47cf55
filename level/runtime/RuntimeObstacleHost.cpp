#include "level/runtime/RuntimeObstacleHost.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "screens/widgets/ScreenCanvas.h"
#include "level/GameManager.h"
#include "miners/MinerScript.h"

RuntimeObstacleHost::~RuntimeObstacleHost() {
    if (current == this) current = nullptr;
}

bool RuntimeObstacleHost::isRecordingSolution() const { return game_.isRecordingSolution; }
bool RuntimeObstacleHost::isPlayingSolution() const { return game_.isPlayingSolution; }
bool RuntimeObstacleHost::isShowingSolution() const { return game_.isShowingSolution; }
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

std::optional<ObstacleHost::GameViewSpot> RuntimeObstacleHost::ShowOnGameView(engine::GameObject& effect,
                                                                               glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::FindMain(game_.scene());
    if (!camera) return std::nullopt;
    const glm::vec3 at = camera->WorldToScreenPoint(world);
    const glm::vec3 aside = camera->WorldToScreenPoint(world + glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec2 pixel(at.x, at.y);
    ScreenCanvas::Place(effect.transform(), *camera, pixel);
    GameViewSpot spot;
    spot.anchoredPosition = pixel - camera->pixelSize() * 0.5f;
    spot.worldScale = glm::length(glm::vec2(aside.x, aside.y) - pixel) * ScreenCanvas::UnitsPerPixel(*camera);
    return spot;
}

engine::GameObject* RuntimeObstacleHost::obstaclesParent() const { return game_.obstaclesParent; }
void RuntimeObstacleHost::AddLevelObject(engine::GameObject& object) { game_.levelObjects.Add(&object); }
bool RuntimeObstacleHost::TriggerBombExplosion(BombScript& bomb) { return game_.TriggerBombExplosion(bomb); }

bool RuntimeObstacleHost::TriggerBreakRock(ObstacleScript& rock, glm::vec2 position, float angle) {
    return game_.TriggerBreakRock(rock, position, angle);
}

bool RuntimeObstacleHost::TriggerBumper(ObstacleScript& bumper) { return game_.TriggerBumper(bumper); }

bool RuntimeObstacleHost::CollectGold(CoinScript& coin) { return game_.CollectGold(coin); }

void RuntimeObstacleHost::MinerReachedExit(engine::GameObject& body) {
    if (auto* miner = body.GetComponentInParent<MinerScript>()) miner->CheckIfMinerWillExit();
}

void RuntimeObstacleHost::GameIsLost(bool force) { game_.GameIsLost(force); }

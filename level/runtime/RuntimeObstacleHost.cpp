/*
 * Gives obstacles their view of the running level: flags, surface looks and parents are read from
 * the game at each call, and triggers are passed on with the game's own answer returned. The part
 * with logic of its own places an effect in front of the camera, so that it appears on screen over
 * a point of the world. That path projects the point to pixels and then maps the pixels onto a
 * plane facing the camera.
 */
#include "level/runtime/RuntimeObstacleHost.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "miners/MinerScript.h"

namespace {

// Effects shown on the game view lie on a plane this far in front of the
// main camera, sized so that screen pixels map to it whatever the pose.
constexpr float kViewPlaneDistance = 1.0f;

// The plane's visible height is twice the tangent of half the field of view times its distance,
// shared among the pixels of the screen's height. At 60 degrees and 960 pixels that is 2 * 0.577 /
// 960, about 0.0012 units a pixel.
float UnitsPerPixel(const engine::Camera& camera) {
    const float halfFov = glm::radians(camera.fieldOfView) * 0.5f;
    return 2.0f * kViewPlaneDistance * std::tan(halfFov) / camera.pixelSize().y;
}

void PlaceOnViewPlane(engine::Transform& transform, const engine::Camera& camera, glm::vec2 pixel) {
    const engine::Transform& eye = camera.transform();
    // Measured from the screen's centre, where the camera looks: on a 540 by 960 screen, pixel
    // (270, 480) gives no offset.
    const glm::vec2 fromCentre = (pixel - camera.pixelSize() * 0.5f) * UnitsPerPixel(camera);
    // The offset is turned by the camera's rotation, so the effect stays under its pixel when the
    // camera is tilted.
    transform.setPosition(eye.position() + eye.rotation() * glm::vec3(fromCentre, kViewPlaneDistance));
    transform.setRotation(eye.rotation());
}

} // namespace

// Clears the shared pointer only if no other host has replaced this one.
RuntimeObstacleHost::~RuntimeObstacleHost() {
    if (current == this) current = nullptr;
}

bool RuntimeObstacleHost::isRecordingSolution() const { return game_.isRecordingSolution; }
bool RuntimeObstacleHost::isPlayingSolution() const { return game_.isPlayingSolution; }
bool RuntimeObstacleHost::isShowingSolution() const { return game_.isShowingSolution; }
bool RuntimeObstacleHost::physicsPaused() const { return game_.physicsPaused; }
int RuntimeObstacleHost::levelId() const { return game_.CurrentLevelId(); }
// Null while there is no terrain, so callers must check before cutting.
TerrainCutter* RuntimeObstacleHost::cutter() { return game_.terrain() ? &game_.cutter() : nullptr; }

SurfaceLook RuntimeObstacleHost::surfaceLook() const {
    return {game_.bgTexture, game_.bgBump, game_.bgColor, game_.skyColor};
}

// Sand has no bump texture, hence the null.
SurfaceLook RuntimeObstacleHost::sandLook() const {
    return {game_.sandTexture, nullptr, game_.sandColor, game_.skyColor};
}

SurfaceLook RuntimeObstacleHost::rockLook() const {
    return {game_.rockTexture, game_.rockBump, game_.rockColor, game_.skyColor};
}

// Moves the effect and reports where it landed; without a main camera the effect is not moved and
// nullopt is returned.
std::optional<ObstacleHost::GameViewSpot> RuntimeObstacleHost::ShowOnGameView(engine::GameObject& effect,
                                                                              glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::FindMain(game_.scene());
    if (!camera) return std::nullopt;
    const glm::vec3 at = camera->WorldToScreenPoint(world);
    // A second point one world unit to the side shows how many pixels a unit covers at that depth.
    const glm::vec3 aside = camera->WorldToScreenPoint(world + glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec2 pixel(at.x, at.y);
    PlaceOnViewPlane(effect.transform(), *camera, pixel);
    GameViewSpot spot;
    spot.anchoredPosition = pixel - camera->pixelSize() * 0.5f;
    // Pixels per world unit times plane units per pixel gives the scale that keeps the effect's
    // apparent size. For a point 10 units straight ahead of a camera facing it squarely, this is
    // 0.1.
    spot.worldScale = glm::length(glm::vec2(aside.x, aside.y) - pixel) * UnitsPerPixel(*camera);
    return spot;
}

engine::GameObject* RuntimeObstacleHost::obstaclesParent() const { return game_.obstaclesParent; }
void RuntimeObstacleHost::AddLevelObject(engine::GameObject& object) { game_.levelObjects.Add(&object); }
bool RuntimeObstacleHost::TriggerBombExplosion(BombScript& bomb) { return game_.TriggerBombExplosion(bomb); }

bool RuntimeObstacleHost::TriggerBreakRock(ObstacleScript& rock, glm::vec2 position, float angle) {
    return game_.TriggerBreakRock(rock, position, angle);
}

bool RuntimeObstacleHost::TriggerBumper(ObstacleScript& bumper) { return game_.TriggerBumper(bumper); }
void RuntimeObstacleHost::TriggerFireOn(engine::Component& flamable) { game_.TriggerFireOn(flamable); }
void RuntimeObstacleHost::TriggerFireOff(engine::Component& flamable) { game_.TriggerFireOff(flamable); }
void RuntimeObstacleHost::TriggerFireDone(engine::Component& flamable) { game_.TriggerFireDone(flamable); }

bool RuntimeObstacleHost::CollectGold(CoinScript& coin) { return game_.CollectGold(coin); }

void RuntimeObstacleHost::MinerReachedExit(engine::GameObject& body) {
    // The body may be a child of the miner, so the parents are searched too; a body without a
    // miner is ignored.
    if (auto* miner = body.GetComponentInParent<MinerScript>()) miner->CheckIfMinerWillExit();
}

void RuntimeObstacleHost::GameIsLost(bool force) { game_.GameIsLost(force); }

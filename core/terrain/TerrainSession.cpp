/*
 * Wires the terrain, cutter, sand sound and touch handler together, then feeds them touches frame
 * by frame. Awake must run before Build and Update, which use the pointers it fills.
 */
#include "core/terrain/TerrainSession.h"

#include "core/GJRandom.h"
#include "core/terrain/SandLoop.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainBuilder.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "screens/UIManager.h"

void TerrainSession::Awake() {
    terrain_ = gameObject().AddComponent<Terrain>(levelObjects_);
    effects_.sandLoop = gameObject().AddComponent<SandLoop>(sandSound_);
    // The cutter needs the terrain and the touch handler needs the cutter, which fixes this order.
    cutter_ = std::make_unique<TerrainCutter>(*terrain_, &effects_);
    touch_ = std::make_unique<TouchHandler>(*this, *cutter_, mapping_);
}

void TerrainSession::Build(const std::vector<std::int32_t>& soilItems, int levelId, float screenRatio) {
    levelObjects_.DestroyAll();
    // Seeded before the build, so the random sequence starts at the same point whenever this level
    // is built.
    GJRandom::SetSeed(static_cast<std::uint32_t>(levelId));
    TerrainBuilder(*terrain_, *cutter_).Build(soilItems, false, screenRatio);
}

void TerrainSession::Update() {
    if (UIManager::state != GameState::gameView) return;
    if (!mapping_.valid()) mapping_.SetCamera(engine::Camera::FindMain(scene()));
    const engine::Input& input = scene().engine().input();
    for (const engine::Touch& touch : input.touches()) touch_->HandleTouch(touch, engine::Time::time());
}

void TerrainSession::BeginFastForward() {
    fastForward_ = true;
    engine::Time::setTimeScale(fastForwardScale);
}

void TerrainSession::EndFastForward() {
    fastForward_ = false;
    engine::Time::setTimeScale(1.0f);
    // Restarts the hold clock: a finger still down must rest another half second before time
    // speeds up again.
    touch_->touchTime = engine::Time::time();
}

/*
 * Links a touch handler to the game manager found on the same object. Start creates the handler
 * and lends the manager a raw pointer to it, while this component keeps ownership; OnDestroy takes
 * the pointer back. The remaining methods answer the handler's questions from the manager's state,
 * and do nothing or say false when there is no manager.
 */
#include "screens/startup/LevelTouchRuntime.h"

#include "core/GameManager.h"
#include "core/terrain/TouchHandler.h"
#include "engine/render/Camera.h"
#include "miners/MinerScript.h"
#include "screens/widgets/ScreenControls.h"

// Defined here because the header only declares TouchHandler, and the unique_ptr member needs the
// full type to destroy it.
LevelTouchRuntime::LevelTouchRuntime() = default;
LevelTouchRuntime::~LevelTouchRuntime() = default;

void LevelTouchRuntime::Start() {
    game_ = gameObject().GetComponent<GameManager>();
    mapping_.SetCamera(engine::Camera::FindMain(scene()));
    // A handler that is already set stays in charge, and handler_ then remains null.
    if (!game_ || game_->touchHandler) return;
    handler_ = std::make_unique<TouchHandler>(*this, game_->cutter(), mapping_);
    handler_->tutHand = game_->tutHand;
    game_->touchHandler = handler_.get();
}

void LevelTouchRuntime::Update() {
    // The camera may come later than the runtime.
    if (!mapping_.valid()) mapping_.SetCamera(engine::Camera::FindMain(scene()));
}

void LevelTouchRuntime::OnDestroy() {
    // Only our own handler is withdrawn; one that something else has put in its place is kept.
    if (game_ && handler_ && game_->touchHandler == handler_.get()) game_->touchHandler = nullptr;
}

bool LevelTouchRuntime::physicsPaused() const { return game_ && game_->physicsPaused; }

bool LevelTouchRuntime::fastForward() const { return game_ && game_->fastForward; }

void LevelTouchRuntime::BeginFastForward() {
    if (game_) game_->BeginFastForward();
}

void LevelTouchRuntime::EndFastForward() {
    if (game_) game_->EndFastForward();
}

void LevelTouchRuntime::MinersPlanPaths() {
    if (!game_) return;
    for (const auto& miner : game_->minerList) {
        if (!miner) continue;
        const glm::vec3 at = miner->transform().position();
        // The search point lies 1.5 units above the miner's position: a miner at y = 2 searches
        // from y = 3.5.
        miner->ExecutePathFinder({at.x, at.y + pathSearchRaise}, false);
    }
}

bool LevelTouchRuntime::IsOverScreenControl(int fingerId) const { return ScreenControls::IsOverScreenControl(fingerId); }

void LevelTouchRuntime::AddTimeSpent(float seconds) {
    if (game_) game_->timeSpent += seconds;
}

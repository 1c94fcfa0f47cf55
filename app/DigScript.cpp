#include "app/DigScript.h"

#include "core/camera/ScreenMapping.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "screens/UIManager.h"

void DigScript::Feed(engine::Engine& engine) {
    if (done()) return;
    const GameManager* game = GameManager::instance;
    const bool shown = game && !game->buildRunning && UIManager::state == GameState::gameView;
    readyFrames_ = shown ? readyFrames_ + 1 : 0;
    const engine::Camera* camera = engine::Camera::FindMain(engine.scene());
    if (readyFrames_ <= settleFrames || !camera) return;
    engine.input().SetTouches(strokes_.ToScreen(ScreenMapping(camera), next_++, 1));
}

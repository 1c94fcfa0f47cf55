/*
 * Overrides the engine's touches before a frame to play scripted strokes. Feed first gets past the
 * main menu with TapPlay, then waits for the built level to stay shown, and from then on sends one
 * sample a call until done.
 */
#include "app/DigScript.h"

#include "core/camera/ScreenMapping.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "level/GameManager.h"
#include "screens/UIManager.h"

// A returning player starts on the main menu: "Play" is tapped, down in one
// frame and up in the next, as a finger would.
bool DigScript::TapPlay(engine::Engine& engine) {
    if (UIManager::state != GameState::mainView) {
        playDown_ = false;
        return false;
    }
    engine::GameObject* button = engine.scene().FindByName("Button Play");
    const auto* rect =
        button && button->activeInHierarchy() ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return false;
    const glm::vec2 at = rect->ScreenRect().center();
    engine.input().SetTouches(
        {{1, at, {0.0f, 0.0f}, playDown_ ? engine::TouchPhase::Ended : engine::TouchPhase::Began}});
    // The first call sends Began and sets playDown_; the second sends Ended and sets
    // liftAfterPlay_, which makes the next Feed clear the touches so the finger does not linger.
    liftAfterPlay_ = playDown_;
    playDown_ = !playDown_;
    return true;
}

void DigScript::Feed(engine::Engine& engine) {
    if (done()) return;
    if (liftAfterPlay_) {
        engine.input().SetTouches({});
        liftAfterPlay_ = false;
    }
    if (TapPlay(engine)) return;
    const GameManager* game = GameManager::instance;
    const bool shown = game && !game->buildRunning && UIManager::state == GameState::gameView;
    // Counts shown frames in a row; a break starts it again. With settleFrames at 3, the first
    // touch goes out on the fourth.
    readyFrames_ = shown ? readyFrames_ + 1 : 0;
    const engine::Camera* camera = engine::Camera::FindMain(engine.scene());
    if (readyFrames_ <= settleFrames || !camera) return;
    engine.input().SetTouches(strokes_.ToScreen(ScreenMapping(camera), next_++, 1));
}

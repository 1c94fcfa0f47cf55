#include "app/DigScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "level/GameManager.h"
#include "core/camera/ScreenMapping.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "screens/UIManager.h"

DigScript::DigScript(const std::vector<DigStroke>& strokes) {
    for (const DigStroke& stroke : strokes) {
        if (stroke.empty()) continue;
        steps_.push_back({stroke.front(), engine::TouchPhase::Began});
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const glm::vec2 from = stroke[i - 1], to = stroke[i];
            // Strokes come bounded from the parser; the count is checked before it converts anyway.
            const float steps = std::ceil(glm::distance(from, to) / maxStep);
            const int parts = steps > 1.0f ? static_cast<int>(std::min(steps, static_cast<float>(maxParts))) : 1;
            for (int k = 1; k <= parts; ++k)
                steps_.push_back({from + (to - from) * (static_cast<float>(k) / static_cast<float>(parts)),
                                  engine::TouchPhase::Moved});
        }
        // Lifting does not cut, so it comes a frame after the last move.
        steps_.push_back({stroke.back(), engine::TouchPhase::Ended});
    }
}

void DigScript::Feed(engine::Engine& engine) {
    if (done()) return;
    const GameManager* game = GameManager::instance;
    const bool shown = game && !game->buildRunning && UIManager::state == GameState::gameView;
    readyFrames_ = shown ? readyFrames_ + 1 : 0;
    const engine::Camera* camera = engine::Camera::FindMain(engine.scene());
    if (readyFrames_ <= settleFrames || !camera) return;

    const Step& step = steps_[next_++];
    const glm::vec2 screen = ScreenMapping(camera).WorldToScreen(step.world);
    engine::Touch touch;
    touch.fingerId = 1;
    touch.position = screen;
    const bool began = step.phase == engine::TouchPhase::Began;
    touch.deltaPosition = began || !lastScreen_ ? glm::vec2(0.0f) : screen - *lastScreen_;
    touch.phase = step.phase;
    lastScreen_ = screen;
    engine.input().SetTouches({touch});
}

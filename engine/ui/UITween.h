#pragma once
#include <glm/vec2.hpp>

#include "engine/TweenHandle.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

// Fades and moves of widgets on the engine's tweens (chain SetEase,
// SetOnComplete, SetIgnoreTimeScale on the handle). They stop when the
// widget is destroyed.
class UITween {
public:
    static TweenHandle Fade(CanvasGroup& group, float to, float duration);
    static TweenHandle Fade(Graphic& graphic, float to, float duration);
    static TweenHandle MoveAnchored(RectTransform& rect, glm::vec2 to, float duration);
    static TweenHandle Scale(RectTransform& rect, glm::vec2 to, float duration);
};

} // namespace engine::ui

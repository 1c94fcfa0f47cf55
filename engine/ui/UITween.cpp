/*
 * Starts tweens on interface values through the engine's TweenEngine. The fades pass a getter and
 * a setter for the alpha, while moves and scales share Between, which blends from a start to a
 * target. Each callback holds a plain pointer to its component, and the component's game object is
 * passed along with it.
 */
#include "engine/ui/UITween.h"

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

TweenEngine& Tweens(const Component& c) { return c.scene().engine().tweens(); }

// `field` names the member to write, so one function serves both position and scale.
TweenHandle Between(RectTransform& rect, glm::vec2 from, glm::vec2 to, float duration,
                    glm::vec2 RectTransform::*field) {
    RectTransform* target = &rect;
    // Runs t from 0 to 1 and blends: from 10 to 30, t = 0.25 writes 15. The callback runs after
    // this function has returned, so it captures by value.
    return Tweens(rect).Value(
        0.0f, 1.0f, duration, [target, from, to, field](float t) { target->*field = glm::mix(from, to, t); },
        &rect.gameObject());
}

} // namespace

TweenHandle UITween::Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Tweens(group).Fade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration,
                              &group.gameObject());
}

TweenHandle UITween::Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Tweens(graphic).Fade([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration,
                                &graphic.gameObject());
}

TweenHandle UITween::MoveAnchored(RectTransform& rect, glm::vec2 to, float duration) {
    // The start is the position at this call. Each step writes a full position, so changes made
    // elsewhere during the move are overwritten.
    return Between(rect, rect.anchoredPosition, to, duration, &RectTransform::anchoredPosition);
}

TweenHandle UITween::Scale(RectTransform& rect, glm::vec2 to, float duration) {
    return Between(rect, rect.scale, to, duration, &RectTransform::scale);
}

} // namespace engine::ui

/*
 * Turns a world position into a canvas position, floats a label up from it and then destroys the
 * whole object. Init has to come before ShowReward, since it works out the path the coroutine
 * follows. The coroutine's climb only changes currentPos, and LateUpdate copies that to the
 * widget.
 */
#include "screens/RewardLabelScript.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void RewardLabelScript::Init(glm::vec3 targetPos, const std::string& rewardText,
                             engine::ui::RectTransform& parentTransform) {
    if (!rTRN) rTRN = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rTRN) return;
    moveUiDistance = rTRN->sizeDelta.x / 4.0f;
    rTRN->SetParent(&parentTransform);
    rTRN->scale = glm::vec2(1.0f);
    // Anchoring to the lower left corner lets anchoredPosition take canvas coordinates as they
    // are.
    rTRN->anchorMin = rTRN->anchorMax = {0.0f, 0.0f};
    if (scoreLabel) scoreLabel->text = rewardText;
    if (audioSource && PlayerSwitches::soundOn) audioSource->Play();
    glm::vec2 at{0.0f};
    const engine::Camera* camera = engine::Camera::FindMain(scene());
    const engine::ui::Canvas* canvas = parentTransform.canvas();
    if (camera && canvas) canvas->ScreenToCanvas(glm::vec2(camera->WorldToScreenPoint(targetPos)), at);
    startPos = glm::vec3(at, 0.0f);
    currentPos = startPos;
    endPos = startPos + glm::vec3(0.0f, rise, 0.0f);
    rTRN->anchoredPosition = glm::vec2(currentPos);
}

void RewardLabelScript::ShowReward() {
    if (gameObject().activeInHierarchy()) StartCoroutine(ShowReward_CR(), "ShowReward_CR");
}

// Moves the whole path sideways by a quarter of the label's width when both corners of its left or
// right side lie outside the canvas: a 200-unit label moves 50. It is one fixed step, and the left
// side is checked first.
void RewardLabelScript::KeepInside() {
    const engine::ui::Canvas* canvas = rTRN ? rTRN->canvas() : nullptr;
    if (!canvas) return;
    const engine::ui::UIRect inside{{0.0f, 0.0f}, canvas->size()};
    const engine::ui::UIRect r = rTRN->CanvasRect();
    float shift = 0.0f;
    if (!inside.Contains(r.min) && !inside.Contains({r.min.x, r.max.y}))
        shift = moveUiDistance;
    else if (!inside.Contains({r.max.x, r.min.y}) && !inside.Contains(r.max))
        shift = -moveUiDistance;
    if (shift == 0.0f) return;
    startPos.x += shift;
    endPos.x += shift;
    currentPos = startPos;
    rTRN->anchoredPosition = glm::vec2(currentPos);
}

engine::Routine RewardLabelScript::ShowReward_CR() {
    KeepInside();
    co_await engine::WaitForSeconds{0.1f};
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        currentPos = GJLerp::EaseInCubic(startPos, endPos, elapsed, duration);
        // The fade slows towards its end: at 1.8 of 2 seconds u is 0.5 and alpha is 0.25.
        const float u = std::clamp((elapsed / duration - 0.8f) / 0.2f, 0.0f, 1.0f);
        if (scoreLabel) scoreLabel->color.a = (1.0f - u) * (1.0f - u);
        co_await engine::NextFrame{};
    }
    scene().Destroy(&gameObject());
}

void RewardLabelScript::LateUpdate() {
    if (rTRN) rTRN->anchoredPosition = glm::vec2(currentPos);
}

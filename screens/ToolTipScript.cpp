/*
 * Runs the tooltip's timed fade as a named coroutine, so that a tap can stop the running one by
 * name before starting another.
 */
#include "screens/ToolTipScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

void ToolTipScript::Start() {
    if (group) group->alpha = 1.0f;
    StartCoroutine(Fade_CR(3.0f), "Fade_CR");
}

void ToolTipScript::Click() {
    StopCoroutine("Fade_CR");
    StartCoroutine(Fade_CR(1.0f), "Fade_CR");
}

engine::Routine ToolTipScript::Fade_CR(float wait) {
    co_await engine::WaitForSeconds{wait};
    const float start = alpha;
    while (true) {
        if (elapsedTime >= duration) {
            RemovedToolTip.Raise(this);
            scene().Destroy(&gameObject());
            co_return;
        }
        alpha = start + (0.0f - start) * std::clamp(elapsedTime, 0.0f, duration) / duration;
        if (group) group->alpha = alpha;
        // Capped at duration, so the test at the top of the loop ends the fade on the next pass.
        elapsedTime = std::min(duration, elapsedTime + engine::Time::deltaTime());
        co_await engine::WaitForEndOfFrame{};
    }
}

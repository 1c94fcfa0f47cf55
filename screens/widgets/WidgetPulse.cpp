/*
 * Advances a phase counted in beats while the animator is in a listed state, and turns it into a
 * smooth scale.
 */
#include "screens/widgets/WidgetPulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

void WidgetPulse::Awake() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (!animator_) animator_ = gameObject().AddComponent<engine::Animator>();
}

void WidgetPulse::Update() {
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const bool beating = std::find(states.begin(), states.end(), animator_->currentState()) != states.end();
    if (!beating) {
        // Leaves the scale to others (a pressed button) once at rest.
        if (phase_ > 0.0f) rect->scale = glm::vec2(1.0f);
        phase_ = 0.0f;
        return;
    }
    // The small minimum keeps the phase above zero even in a frame of no elapsed time, so the
    // reset above still runs afterwards.
    phase_ += std::max(engine::Time::unscaledDeltaTime(), 1e-4f) * beatsPerSecond;
    // Phase 0 gives scale 1, phase 0.5 the full amplitude of 1.12, and phase 1 is back at 1.
    const float beat = 0.5f - 0.5f * std::cos(phase_ * 2.0f * std::numbers::pi_v<float>);
    rect->scale = glm::vec2(1.0f + (amplitude - 1.0f) * beat);
}

/*
 * Starts both of the tip's animations whenever it is enabled and publishes the instance that the
 * static calls go through.
 */
#include "screens/HoldTipScript.h"

#include "engine/Animator.h"

void HoldTipScript::Awake() {
    instance = this;
    TipOverlay::Awake();
}

void HoldTipScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HoldTipScript::OnEnable() {
    if (animator) animator->Play("Hold");
    if (labelAnim) labelAnim->Play("Pulse");
}

/*
 * Registers the tip as the instance its static calls reach, and clears that registration on
 * destruction.
 */
#include "screens/GameOverTipScript.h"

void GameOverTipScript::Awake() {
    instance = this;
    TipOverlay::Awake();
}

void GameOverTipScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

/*
 * Uses the object's own active flag as the only record of whether the prompt shows, and starts the
 * "Pulse" animation if there is an Animator.
 */
#include "screens/SkipButton.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void SkipButton::Show() {
    gameObject().SetActive(true);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play("Pulse");
}

void SkipButton::Hide() { gameObject().SetActive(false); }

bool SkipButton::isShowing() const { return gameObject().activeSelf(); }

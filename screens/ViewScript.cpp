#include "screens/ViewScript.h"

#include "core/GameManager.h"
#include "engine/Scene.h"
#include "screens/UIManager.h"

void ViewScript::Awake() {
    if (!container) container = scene().CreateObject("Container", &gameObject());
    BuildWidgets(*container);
    Hide();
}

void ViewScript::Hide() {
    container->SetActive(false);
    isActive = false;
}

void ViewScript::Show() {
    container->SetActive(true);
    alpha = 0.0f;
    isActive = true;
}

void ViewScript::HomeButtonTapped() { UIManager::StateDidChange(GameState::mainView, false); }

void ViewScript::BackButtonTapped() {
    if (GameManager::instance) GameManager::instance->BackButtonTapped();
}

void ViewScript::ShowWhile(bool wanted) {
    if (wanted == isActive) return;
    if (wanted) Show();
    else Hide();
}

#include "screens/ViewScript.h"

#include "screens/LevelCommands.h"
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
    LevelCommands::Run(LevelCommands::current.back);
}

void ViewScript::ShowWhile(bool wanted) {
    if (wanted == isActive) return;
    if (wanted) Show();
    else Hide();
}

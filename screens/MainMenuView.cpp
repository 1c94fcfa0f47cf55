/*
 * Builds a title and a Play button over a large panel, and has Update compare the shared screen
 * state with mainView, so visibility follows the state Play changes.
 */
#include "screens/MainMenuView.h"

#include "screens/UIManager.h"
#include "screens/widgets/ScreenWidgets.h"

void MainMenuView::BuildWidgets(engine::GameObject& into) {
    ScreenWidgets::AddPanel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, {8192.0f, 8192.0f}, {0.10f, 0.07f, 0.05f, 0.85f});
    ScreenWidgets::AddLabel(into, {0.5f, 0.6f}, {0.0f, 0.0f}, 72.0f, "Sandpath");
    ScreenWidgets::AddButton(into, {0.5f, 0.4f}, {0.0f, 0.0f}, {260.0f, 88.0f}, "Play",
                             [] { UIManager::StateDidChange(GameState::gameView); });
}

void MainMenuView::Update() { ShowWhile(UIManager::state == GameState::mainView); }

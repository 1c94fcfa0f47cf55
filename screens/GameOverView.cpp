#include "screens/GameOverView.h"

#include "screens/LevelCommands.h"
#include "engine/Time.h"
#include "screens/UIManager.h"
#include "screens/widgets/ScreenWidgets.h"

void GameOverView::BuildWidgets(engine::GameObject& into) {
    ScreenWidgets::AddPanel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 300.0f}, {0.25f, 0.05f, 0.04f, 0.9f});
    ScreenWidgets::AddLabel(into, {0.5f, 0.5f}, {0.0f, 70.0f}, 56.0f, "lost");
    ScreenWidgets::AddButton(into, {0.5f, 0.5f}, {0.0f, -60.0f}, {220.0f, 72.0f}, "Restart", [] { LevelCommands::Run(LevelCommands::current.restart); });
}

void GameOverView::Update() {
    const bool lost = UIManager::state == GameState::gameOverView;
    if (!lost) lostSince_ = -1.0;
    else if (lostSince_ < 0.0) lostSince_ = engine::Time::time();
    ShowWhile(lost && engine::Time::time() - lostSince_ >= showDelay);
}

#include "screens/LevelCompleteView.h"

#include "screens/LevelCommands.h"
#include "screens/UIManager.h"
#include "screens/widgets/ScreenWidgets.h"
#include "store/LocalDB.h"

void LevelCompleteView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void LevelCompleteView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelCompleteView::Setup(int level_id, bool firstTime) {
    if (!localDB || !firstTime || localDB->IsLastLeveOfCurrentStage(level_id)) return;
    const int next = localDB->FindNextLevelInfo(level_id, false).level_id;
    if (next > 0 && next != level_id) localDB->UnlockLevel(next, true);
}

void LevelCompleteView::BuildWidgets(engine::GameObject& into) {
    ScreenWidgets::AddPanel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 300.0f}, {0.08f, 0.06f, 0.05f, 0.9f});
    ScreenWidgets::AddLabel(into, {0.5f, 0.5f}, {0.0f, 70.0f}, 48.0f, "Level complete");
    ScreenWidgets::AddButton(into, {0.5f, 0.5f}, {0.0f, -60.0f}, {200.0f, 72.0f}, "Next", [] {
        if (LevelCommands::current.levelUp) LevelCommands::current.levelUp(true);
    });
}

void LevelCompleteView::Update() { ShowWhile(UIManager::state == GameState::levelCompletedView); }

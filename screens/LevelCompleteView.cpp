#include "screens/LevelCompleteView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/GameView.h"
#include "screens/StageProgressScript.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"

void LevelCompleteView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void LevelCompleteView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelCompleteView::Show(int level_id, bool firstTime) {
    LocalDB* db = UIManager::instance ? UIManager::instance->localDB : nullptr;
    if (db && firstTime && !db->IsLastLeveOfCurrentStage(level_id)) {
        const int next = db->FindNextLevelInfo(level_id, false).level_id;
        if (next > 0 && next != level_id) db->UnlockLevel(next, true);
    }
    ViewScript::Show();
    if (GameView::instance && GameView::instance->stageProgress) GameView::instance->stageProgress->LevelDone(firstTime);
}

void LevelCompleteView::BuildWidgets(engine::GameObject& into) {
    engine::ui::Image& panel = UIFactory::Dialog(into, "LevelComplete", {860.0f, 520.0f});
    UIFactory::Label(panel.gameObject(), "Title", "Level complete", 84.0f, UIPalette::gold, true)
        .rectTransform()
        .Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {780.0f, 120.0f});
    UIFactory::TextButton(panel.gameObject(), "Button Next", "Next", {420.0f, 150.0f}, UIPalette::button,
                          [] { UIManager::NextLevelTapped(); })
        .rectTransform()
        .Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {420.0f, 150.0f});
}

#include "screens/GameOverView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LevelCommands.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void GameOverView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void GameOverView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameOverView::BuildWidgets(engine::GameObject& into) {
    fade = into.AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Image& panel = UIFactory::Dialog(into, "GameOver", {860.0f, 520.0f});
    UIFactory::Label(panel.gameObject(), "Title", "Lost", 96.0f, UIPalette::red, true)
        .rectTransform()
        .Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {780.0f, 130.0f});
    UIFactory::TextButton(panel.gameObject(), "Button Restart", "Restart", {420.0f, 150.0f}, UIPalette::button, [] {
        UIManager::StartsLevel([] { LevelCommands::Run(LevelCommands::current.restart); });
    })
        .rectTransform()
        .Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {420.0f, 150.0f});
}

#include "screens/MainView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LevelCommands.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void MainView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void MainView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainView::PlayButtonTapped() {
    UIManager::StartsLevel([] { LevelCommands::Run(LevelCommands::current.play); });
}

void MainView::BuildWidgets(engine::GameObject& into) {
    engine::ui::Image& dim = UIFactory::Panel(into, "Backdrop", UIPalette::dim, false);
    dim.rectTransform().Stretch();
    engine::GameObject& safe = UIFactory::SafeArea(into).gameObject();
    UIFactory::Label(safe, "Title", "Sandpath", 170.0f, UIPalette::gold, true)
        .rectTransform()
        .Place({0.5f, 0.66f}, {0.0f, 0.0f}, {960.0f, 240.0f});
    UIFactory::TextButton(safe, "Button Play", "Play", {520.0f, 180.0f}, UIPalette::button, [this] { PlayButtonTapped(); })
        .rectTransform()
        .Place({0.5f, 0.4f}, {0.0f, 0.0f}, {520.0f, 180.0f});
}

#include "screens/TutorialDialogView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void TutorialDialogView::BuildWidgets(engine::GameObject& into) {
    // A tap anywhere on the dimmed screen closes the dialog.
    engine::ui::Image& bubble = UIFactory::Dialog(into, "Tutorial Dialog", {900.0f, 420.0f});
    engine::GameObject& dim = *bubble.gameObject().parent();
    auto* tap = dim.AddComponent<engine::ui::Button>();
    tap->pressedScale = 1.0f;
    tap->onClick.Subscribe([this] { closeDialog(); });
    bubble.color = {0.98f, 0.94f, 0.84f, 0.97f};
    bubble.rectTransform().anchorMin = bubble.rectTransform().anchorMax = {0.5f, 0.62f};
    tutorialTextbox_ = &UIFactory::Label(bubble.gameObject(), "Text", "", 54.0f, UIPalette::darkText, true);
    tutorialTextbox_->wrap = true;
    tutorialTextbox_->rectTransform().Stretch(40.0f, 110.0f, 40.0f, 36.0f);
    engine::ui::Text& hint = UIFactory::Label(bubble.gameObject(), "Hint", "tap to continue", 38.0f,
                                              {0.45f, 0.32f, 0.2f, 1.0f});
    hint.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {800.0f, 60.0f});
}

void TutorialDialogView::SetupDialog(const std::string& text, std::function<void()> callback) {
    Hide();
    textToDisplay = text;
    if (tutorialTextbox_) tutorialTextbox_->text = text;
    if (callback) closeCallback_ = std::move(callback);
}

void TutorialDialogView::ShowTutorialDialog() {
    Show();
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed("tutorial_screen");
}

void TutorialDialogView::closeDialog() {
    if (!isActive) return;
    Hide();
    textToDisplay.clear();
    // The callback may open the dialog again with the next line.
    if (closeCallback_) {
        auto callback = closeCallback_;
        callback();
    }
}

#include "screens/TutorialDialogView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/widgets/ScreenButton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

// Larger than any screen, so the dim layer and its tap cover all of it.
constexpr glm::vec2 kWholeScreen{20000.0f, 20000.0f};

void Above(engine::SpriteRenderer& renderer, int order) { renderer.sortingOrder = order; }

} // namespace

void TutorialDialogView::BuildWidgets(engine::GameObject& into) {
    engine::SpriteRenderer* dim =
        ScreenWidgets::AddPanel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, kWholeScreen, {0.0f, 0.0f, 0.0f, 0.45f});
    dim->gameObject().name = "Tutorial Dialog";
    Above(*dim, sortingOrder);
    auto* tap = dim->gameObject().AddComponent<ScreenButton>();
    tap->modal = true;
    tap->onClick = [this] { closeDialog(); };

    Above(*ScreenWidgets::AddPanel(into, {0.5f, 0.62f}, {0.0f, 0.0f}, {500.0f, 170.0f}, {0.98f, 0.94f, 0.84f, 0.97f}),
          sortingOrder + 1);
    tutorialTextbox_ = ScreenWidgets::AddLabel(into, {0.5f, 0.62f}, {0.0f, 18.0f}, 26.0f, "");
    tutorialTextbox_->textColor = {0.25f, 0.15f, 0.08f, 1.0f};
    Above(*tutorialTextbox_, sortingOrder + 2);
    engine::TextRenderer* hint = ScreenWidgets::AddLabel(into, {0.5f, 0.62f}, {0.0f, -48.0f}, 20.0f, "tap to continue");
    hint->textColor = {0.45f, 0.32f, 0.2f, 1.0f};
    Above(*hint, sortingOrder + 2);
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

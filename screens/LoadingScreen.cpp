/*
 * Builds the start-up screen from a background, a title, an information line and a ring, and lets
 * other code reach it through Instance. BuildWidgets fills the label and ring pointers; until then
 * SetInformation drops its text. The ring carries its own LoadingCircle, so nothing here animates
 * it.
 */
#include "screens/LoadingScreen.h"

#include "monetisation/GJAnalyticsManager.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "screens/LoadingCircle.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

namespace {

// Gives Information something to refer to while there is no label, since the reference it returns
// must outlive the call.
const std::string kNoText;

} // namespace

void LoadingScreen::Awake() {
    Instance = this;
    ViewScript::Awake();
}

void LoadingScreen::OnDestroy() {
    // The test matters when a newer screen has already taken Instance over: destroying the older
    // one then leaves that pointer alone.
    if (Instance == this) Instance = nullptr;
}

void LoadingScreen::BuildWidgets(engine::GameObject& into) {
    UIFactory::Panel(into, "Background", {0.10f, 0.07f, 0.05f, 1.0f}, false).rectTransform().Stretch();
    engine::ui::Text& title = UIFactory::Label(into, "Title", "Sandpath", 150.0f, UIPalette::gold, true);
    title.rectTransform().Place({0.5f, 0.6f}, {0.0f, 0.0f}, {960.0f, 200.0f});
    _information = &UIFactory::Label(into, "Information", "", 52.0f, UIPalette::text);
    _information->rectTransform().Place({0.5f, 0.45f}, {0.0f, 0.0f}, {960.0f, 90.0f});
    // A ring whose fill sweeps round, drawn by its LoadingCircle.
    engine::ui::Image& ring = UIFactory::Panel(into, "LoadingCircle", {0.85f, 0.7f, 0.35f, 1.0f});
    ring.sprite = engine::ui::UISprites::Circle();
    ring.type = engine::ui::Image::Type::Filled;
    ring.rectTransform().Place({0.5f, 0.35f}, {0.0f, 0.0f}, {96.0f, 96.0f});
    progressRing = &ring.gameObject();
    progressRing->AddComponent<LoadingCircle>()->loadingCircle = &progressRing->transform();
}

void LoadingScreen::SetInformation(std::string_view info) {
    if (_information) _information->text = std::string(info);
}

const std::string& LoadingScreen::Information() const { return _information ? _information->text : kNoText; }

void LoadingScreen::Hide() { ViewScript::Hide(); }

void LoadingScreen::Show() {
    ViewScript::Show();
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed("loading");
}

#include "screens/LoadingScreen.h"

#include "monetisation/GJAnalyticsManager.h"

#include "engine/render/TextRenderer.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

const std::string kNoText;

} // namespace

void LoadingScreen::Awake() {
    Instance = this;
    ViewScript::Awake();
}

void LoadingScreen::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LoadingScreen::BuildWidgets(engine::GameObject& into) {
    ScreenWidgets::AddPanel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, {8192.0f, 8192.0f}, {0.10f, 0.07f, 0.05f, 1.0f});
    ScreenWidgets::AddLabel(into, {0.5f, 0.6f}, {0.0f, 0.0f}, 72.0f, "Sandpath");
    _information = ScreenWidgets::AddLabel(into, {0.5f, 0.45f}, {0.0f, 0.0f}, 32.0f, "");
}

void LoadingScreen::SetInformation(std::string_view info) {
    if (_information) _information->text = std::string(info);
}

const std::string& LoadingScreen::Information() const { return _information ? _information->text : kNoText; }

void LoadingScreen::Show() {
    ViewScript::Show();
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed("loading");
}

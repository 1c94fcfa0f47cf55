#include "screens/LoadingScreen.h"

#include "monetisation/GJAnalyticsManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "screens/LoadingCircle.h"
#include "screens/widgets/ScreenCanvas.h"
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
    // A square turned about its centre reads as a spinner without art of its
    // own. The anchor places (and turns) its own object each frame, so the
    // square that spins is a child of it.
    engine::SpriteRenderer* place =
        ScreenWidgets::AddPanel(into, {0.5f, 0.35f}, {0.0f, 0.0f}, {48.0f, 48.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    place->gameObject().name = "LoadingCircle";
    engine::GameObject* ring = scene().CreateObject("Ring", &place->gameObject());
    auto* square = ring->AddComponent<engine::SpriteRenderer>();
    square->color = {0.85f, 0.7f, 0.35f, 1.0f};
    square->material().renderQueue = ScreenCanvas::overlayQueue;
    square->sortingOrder = place->sortingOrder + 1;
    progressRing = ring;
    auto* circle = place->gameObject().AddComponent<LoadingCircle>();
    circle->loadingCircle = &ring->transform();
    circle->sizeFrom = place;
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

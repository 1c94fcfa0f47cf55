/*
 * Shows, hides and fades a screen by switching its container object, while the component's own
 * object stays as it is. Awake has to run first, since Hide and Show use the container without
 * checking it. The fade alpha is shared by all screens: Show sets it to zero and a fade carries on
 * from whatever value it finds. The button handlers only ask the screen manager for another state
 * or run the current back command.
 */
#include "screens/ViewScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/LevelCommands.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"

void ViewScript::Awake() {
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) gameObject().AddComponent<engine::ui::RectTransform>()->Stretch();
    if (!container) container = &UIFactory::Node(gameObject(), "Container", true).gameObject();
    BuildWidgets(*container);
    // The qualified call runs the base Hide even when a screen overrides it, so no override runs
    // during set-up.
    ViewScript::Hide();
}

void ViewScript::Hide() {
    container->SetActive(false);
    if (layout) layout->setEnabled(false);
    isActive = false;
}

void ViewScript::Show() {
    container->SetActive(true);
    alpha = 0.0f;
    if (layout) layout->setEnabled(true);
    isActive = true;
}

void ViewScript::ShowFade(float waitTime) {
    container->SetActive(true);
    if (fade) StartCoroutine(ShowFade_CR(waitTime), "ShowFade_CR");
}

// The fade takes 1 - start seconds: from 0.4 it lasts 0.6. With start 1 the loop is skipped, so
// the division by a zero duration never happens. isActive turns true only at the end.
engine::Routine ViewScript::ShowFade_CR(float waitTime) {
    const float start = alpha;
    const float duration = 1.0f - start;
    fade->alpha = start;
    co_await engine::WaitForSeconds{waitTime};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Quadratic ease-in-out from start to 1.
        const float t = elapsed / (duration / 2.0f);
        // From 0 over one second, 0.25 s gives t = 0.5 and alpha 0.125, and 0.75 s gives t = 1.5
        // and alpha 0.875. Both halves meet at 0.5.
        const float a = t < 1.0f ? start + (1.0f - start) / 2.0f * t * t
                                 : start - (1.0f - start) / 2.0f * ((t - 1.0f) * (t - 3.0f) - 1.0f);
        alpha = a;
        fade->alpha = a;
        co_await engine::WaitForEndOfFrame{};
        // Unscaled time keeps the fade moving when game time is slowed or stopped; the cap ends
        // the loop exactly at the duration.
        elapsed = std::min(duration, elapsed + engine::Time::unscaledDeltaTime());
    }
    alpha = 1.0f;
    fade->alpha = 1.0f;
    isActive = true;
}

void ViewScript::HomeButtonTapped() { UIManager::StateDidChange(GameState::mainView, false); }

void ViewScript::BackButtonTapped() { LevelCommands::Run(LevelCommands::current.back); }

void ViewScript::StageButtonTapped() { UIManager::StateDidChange(GameState::stageView, false); }

void ViewScript::InsaneButtonTapped() { UIManager::StateDidChange(GameState::insaneView, false); }

void ViewScript::ShopButtonTapped() { UIManager::StateDidChange(GameState::shopView, true); }

void ViewScript::SettingsButtonTapped() { UIManager::StateDidChange(GameState::settingsView, false); }

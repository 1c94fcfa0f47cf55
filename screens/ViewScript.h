#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine::ui {
class CanvasGroup;
class LayoutGroup;
} // namespace engine::ui

// The base of every screen and popup: a container object holding the
// screen's widgets, shown and hidden as a whole, an optional layout group
// (on while shown) and fade group, and the buttons every screen shares.
// A screen starts hidden.
class ViewScript : public engine::Component {
public:
    // The current fade alpha, one value for all screens; Show resets it.
    static inline float alpha = 0.0f;

    engine::GameObject* container = nullptr;
    engine::ui::LayoutGroup* layout = nullptr;
    engine::ui::CanvasGroup* fade = nullptr;
    bool isActive = false;

    virtual void Hide();
    virtual void Show();
    // Shows the container at once and fades it in after `waitTime` seconds.
    virtual void ShowFade(float waitTime);
    virtual void HomeButtonTapped();
    virtual void BackButtonTapped();
    virtual void StageButtonTapped();
    virtual void InsaneButtonTapped();
    virtual void ShopButtonTapped();
    virtual void SettingsButtonTapped();

protected:
    // Makes the container (when the scene set none), lets the screen fill
    // it, then hides the screen.
    void Awake() override;
    virtual void BuildWidgets(engine::GameObject& into) { (void)into; }

private:
    engine::Routine ShowFade_CR(float waitTime);
};

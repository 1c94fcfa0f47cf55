#pragma once
#include "engine/Component.h"

// The base of every screen: a container object holding the screen's
// widgets, shown and hidden as a whole. A screen starts hidden.
class ViewScript : public engine::Component {
public:
    // The current fade alpha, one value for all screens.
    static inline float alpha = 0.0f;

    engine::GameObject* container = nullptr;
    bool isActive = false;

    virtual void Hide();
    virtual void Show();
    virtual void HomeButtonTapped();
    virtual void BackButtonTapped();

protected:
    // Makes the container (when the scene set none), lets the screen fill
    // it, then hides the screen.
    void Awake() override;
    virtual void BuildWidgets(engine::GameObject& into) { (void)into; }
    // Shows or hides the screen when that differs from what it shows now.
    void ShowWhile(bool wanted);
};

#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
}

// Draws a widget's animator states: while the animator on the same object is
// in one of `states`, the widget's scale beats between 1 and `amplitude`
// `beatsPerSecond` times a second; in any other state it rests at 1.
class WidgetPulse : public engine::Component {
public:
    std::vector<std::string> states{"Alert", "Pulse", "Hold"};
    float amplitude = 1.12f;
    float beatsPerSecond = 1.6f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Animator* animator_ = nullptr;
    float phase_ = 0.0f;
};

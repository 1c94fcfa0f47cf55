#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// The flash of a blast: a burst of fire shown on the game view's screen where
// the bomb is, sized by the bomb, gone after a few seconds. Only drawn where
// a camera looks, so a headless run pays for nothing but the timed removal.
class Explosion : public engine::Component {
public:
    static constexpr float lifeSeconds = 3.0f;

    // `size` is the bomb's scale; the effect stands where the bomb went off.
    void Show(float size);

    // The burst, when one was drawn.
    engine::ParticleSystem* image = nullptr;
    // Where it shows: pixels from the screen's centre.
    glm::vec2 currentPos{0.0f};

private:
    void Burst(float size, float worldScale);
};

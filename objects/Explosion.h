#pragma once
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// The flash of a blast: a burst of fire over the bomb, sized by the bomb,
// gone after a few seconds. Only drawn where a camera looks, so a headless
// run pays for nothing but the timed removal.
class Explosion : public engine::Component {
public:
    static constexpr float lifeSeconds = 3.0f;

    // `size` is the bomb's scale.
    void Show(float size);

    // The burst, when one was drawn.
    engine::ParticleSystem* image = nullptr;

private:
    void Burst(float size);
};

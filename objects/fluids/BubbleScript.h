#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
class Rigidbody2D;
} // namespace engine
class AudioSource;

// A bubble of breath: it swells as it leaves the mouth, rises, and pops as
// it leaves the water.
class BubbleScript : public engine::Component {
public:
    engine::Renderer* thisRenderer = nullptr;
    // The burst's look: the bubble's rim flashes white as it goes.
    glm::vec4 burstMaterial{1.0f, 1.0f, 1.0f, 0.9f};
    engine::Rigidbody2D* thisRigidbody = nullptr;
    float size = 0.001f;
    AudioSource* audioSource = nullptr;
    std::vector<std::string> audioClips{"bubble_pop_1", "bubble_pop_2", "bubble_pop_3"};
    bool didBurst = false;

    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Burst();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Grow_CR();
    engine::Routine Burst_CR();
};

#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// The miner's eyes: they blink now and then and open wide when it catches
// fire. A picture of the eyes is the shape both eyes take, as a scale of
// their open size; picture 0 is the open eye.
class EyeScript : public engine::Component {
public:
    static constexpr const char* kBlink = "Blink";
    static constexpr float kMinOpen = 0.1f;
    static constexpr float kMaxOpen = 5.0f;
    static constexpr float kBlinkFrame = 0.04f;
    static constexpr int kBounceFrame = 2;
    static constexpr float kBounceHold = 0.4f;

    std::vector<glm::vec2> frames;
    engine::GameObject* leftEye = nullptr;
    engine::GameObject* rightEye = nullptr;
    int frame = 0;
    float time = 0.0f;

    // Open, shut, wide, settling, open.
    static std::vector<glm::vec2> BlinkFrames();
    // A uniform hold of the open eye in [0.1, 5] seconds.
    static float OpenTime();

    void Bounce();
    // The picture both eyes show now.
    glm::vec2 shown() const { return shown_; }

protected:
    void Start() override;

private:
    engine::Routine Blink();
    void Show(int index);
    void Restart();
    glm::vec2 shown_{1.0f};
};

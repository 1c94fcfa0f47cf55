#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// The legs of a miner's figure, swung by its walk and climb cycles (the
// animator's clip and its time), straight otherwise. Only the look moves.
class MinerPose : public engine::Component {
public:
    static constexpr float walkSwing = 32.0f; // degrees either way
    static constexpr float climbSwing = 18.0f;

    engine::Animator* animator = nullptr;
    engine::GameObject* leftLeg = nullptr;
    engine::GameObject* rightLeg = nullptr;

    // The swing for a clip at a time: positive swings the left leg forward.
    static float Swing(const std::string& clip, float clipTime);

protected:
    void LateUpdate() override;
};

#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

// A fan that blows a stream of air particles along its up axis, one every
// second physics step, each on a lane of its own across the fan's width.
class TurbineScript : public engine::Component {
public:
    static constexpr float kBlowSpeed = 35.0f;
    static constexpr float kFanTurn = -600.0f; // degrees per second

    engine::GameObject* fan = nullptr;
    int counter = 0;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

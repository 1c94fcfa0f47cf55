#pragma once
#include "engine/Component.h"

namespace engine {
class Rigidbody2D;
}

// Marks a body whose plunge into a pool splashes: its speed decides how much.
class SplashCollider : public engine::Component {
public:
    engine::Rigidbody2D* thisRigidBody = nullptr;

protected:
    void Awake() override;
};

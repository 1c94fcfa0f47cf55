#pragma once
#include <glm/vec2.hpp>

#include "objects/ObstacleScript.h"

// A rolling ball of lava whose glow drifts one way across the world while
// the ball turns.
class LavaBallScript : public ObstacleScript {
public:
    bool moving = false;
    float moveY = 0.1f;
    glm::vec2 offset{0.0f};

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

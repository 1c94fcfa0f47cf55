#pragma once
#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody2D.h"

// The rolling balls' moving flag: set above a crawl, cleared below it.
struct BallMotion {
    enum Change { None, Started, Stopped };
    static constexpr float kThreshold = 0.02f;

    static Change Update(bool& moving, const engine::Rigidbody2D& body) {
        const float speed = glm::length(body.velocity());
        if (speed > kThreshold && !moving) {
            moving = true;
            return Started;
        }
        if (speed < kThreshold && moving) {
            moving = false;
            return Stopped;
        }
        return None;
    }
};

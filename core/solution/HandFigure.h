#pragma once
#include <memory>

namespace engine {
class Mesh;
}

// The tutorial hand's look: a cartoon hand pointing up, its fingertip at
// the origin, so that placing the object on a point points at it.
class HandFigure {
public:
    // About one soil cell high.
    static constexpr float height = 5.2f;

    // Shared by every hand.
    static std::shared_ptr<engine::Mesh> Mesh();
};

#pragma once
#include "engine/Component.h"

namespace engine {
class Transform;
}

// Spins the loading screen's ring clockwise, one turn a second.
class LoadingCircle : public engine::Component {
public:
    static constexpr float fullDegree = 360.0f;

    engine::Transform* loadingCircle = nullptr;

protected:
    void Update() override;
};

#pragma once
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

// Spins the loading screen's ring clockwise, one turn a second.
class LoadingCircle : public engine::Component {
public:
    static constexpr float fullDegree = 360.0f;

    engine::Transform* loadingCircle = nullptr;
    // The anchored panel whose size the spinning square takes.
    engine::SpriteRenderer* sizeFrom = nullptr;

protected:
    void Update() override;

private:
    float turn_ = 0.0f;
};

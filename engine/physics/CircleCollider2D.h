#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; the radius grows with the larger of the object's scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void CreateShapes() override;

private:
    float radius_ = 0.5f;
};

} // namespace engine

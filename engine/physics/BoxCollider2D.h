#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` around the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);

protected:
    void CreateShapes() override;

private:
    glm::vec2 size_{1.0f, 1.0f};
};

} // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// A directional light shining along its object's forward.
class Light : public Component {
public:
    glm::vec3 color{1.0f};
    float intensity = 1.0f;

    glm::vec3 direction() const;
};

} // namespace engine

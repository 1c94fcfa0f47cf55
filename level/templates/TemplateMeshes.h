#pragma once
#include <memory>

#include "level/templates/ObjectTemplate.h"

namespace engine {
class Mesh;
}

// The shared unit meshes of the templates' looks.
class TemplateMeshes {
public:
    static std::shared_ptr<engine::Mesh> For(LookShape shape, glm::vec2 offset, float size = 1.0f);
};

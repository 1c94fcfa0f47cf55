#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Mesh.h"

// Side wall of a rock cell: two bands of quads, the near one short so the
// rock's edge catches the light.
class RockMeshBuilder {
public:
    static void BuildBevel(engine::Mesh& mesh, const std::vector<glm::vec2>& poly,
                           const std::vector<glm::vec2>& normalList, float backDepth, float size);
};

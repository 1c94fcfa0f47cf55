#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "core/terrain/SandOutline.h"
#include "engine/render/Mesh.h"

// Front face and side wall of a sand cell.
class SandMeshBuilder {
public:
    // Rebuilds `mesh` as the flat face at z = frontDepth; sets `size` on the
    // first build (`sizeFactor` x the larger side of the box around the
    // points and the origin). Returns the signed area.
    static float BuildFace(engine::Mesh& mesh, const SandOutline& outline, float frontDepth, float& size,
                           float sizeFactor = 10.0f);
    // The same for an outline kept as separate rings, without copying it.
    static float BuildFace(engine::Mesh& mesh, const IntPath& path, const IntPaths& holes, float frontDepth,
                           float& size, float sizeFactor = 10.0f);
    // The side wall of every ring (outline and holes) from frontDepth back to backDepth.
    static void BuildBevel(engine::Mesh& mesh, const std::vector<std::vector<glm::vec2>>& rings, float frontDepth,
                           float backDepth);
};

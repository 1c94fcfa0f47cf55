#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

// The view of a cave until the level runtime builds levels: camera, light,
// background and the diggable terrain of a soil grid.
class CaveView {
public:
    // Cells row by row from the bottom, `columns` per row; 1 sand, 2 rock.
    static void Build(engine::Scene& scene, const std::vector<std::int32_t>& soil, int columns);
};

#pragma once
#include <string_view>

namespace engine {
class CollisionLayers;
class Scene;
} // namespace engine

// The physics layers of the level's objects, by name; the table itself is
// PhysicsLayer's.
class LevelLayers {
public:
    // Names every layer and sets the whole collision matrix.
    static void Register(engine::CollisionLayers& layers);
    // -1 for an unknown name.
    static int Get(std::string_view name);
    static int Get(const engine::Scene& scene, std::string_view name);
};

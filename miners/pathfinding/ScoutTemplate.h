#pragma once
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class PrefabRegistry;
} // namespace engine

// The object template "Scout": a bare object on the "scout" layer with the
// probe and the masks it walks by. Scouts have no body or collider: they
// only ask the physics world.
class ScoutTemplate {
public:
    static void Register(engine::PrefabRegistry& prefabs);
    static void Build(engine::GameObject& root);
    // A new scout named "Scout" under parent; the probe is added when the
    // registered template lacks it. Null when no "Scout" template exists.
    static engine::GameObject* Instantiate(engine::PrefabRegistry& prefabs, glm::vec3 pos, engine::GameObject* parent);
};

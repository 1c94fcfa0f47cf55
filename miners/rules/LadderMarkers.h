#pragma once
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}
class LadderScript;

// The two ends of a ladder and the way it may be climbed. A ladder object
// carries children named "bottom" and "top"; a ladder without them is read
// from its trigger box, upright through its centre.
class LadderMarkers {
public:
    enum class Direction { both = 0, upOnly = 1, downOnly = 2 };

    static glm::vec3 Bottom(const engine::GameObject& ladder);
    static glm::vec3 Top(const engine::GameObject& ladder);
    static Direction WayOf(const engine::GameObject& ladder);
    // The ladder a collider belongs to, or null.
    static LadderScript* LadderOf(engine::GameObject& colliderObject);

private:
    static glm::vec3 End(const engine::GameObject& ladder, const char* marker, float side);
};

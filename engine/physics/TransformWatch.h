#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Remembers the local poses along an object's parent chain so that a later
// call can tell cheaply whether anything that places the object moved. From
// `poseRoot` upwards only the scale is compared (a collider's body moves by
// itself every step; only its scale reshapes the collider). A transform
// whose change counter has not moved is not compared at all.
class TransformWatch {
public:
    void Capture(const GameObject& from, const GameObject* poseRoot);
    bool Changed(const GameObject& from, const GameObject* poseRoot) const;
    void Reset() { entries_.clear(); }

private:
    struct Entry {
        const GameObject* object;
        std::uint32_t version;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Entry> entries_;
    // A captured NaN never compares equal, so such a pose always reads as changed.
    bool compareAlways_ = false;
};

} // namespace engine

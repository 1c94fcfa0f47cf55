#pragma once
#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. The
// scenes are laid out in 3D: the game plays in the plane z = 0 and the
// camera looks down the z axis.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        if (std::memcmp(&p, &localPosition_, sizeof(p)) != 0) Changed();
        localPosition_ = p;
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        if (std::memcmp(&q, &localRotation_, sizeof(q)) != 0) Changed();
        localRotation_ = q;
    }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        if (std::memcmp(&s, &localScale_, sizeof(s)) != 0) Changed();
        localScale_ = s;
    }
    // Counts the writes that changed the local pose (any bit of it): while it
    // stays the same the pose has not changed, so watchers need not compare.
    std::uint32_t version() const { return version_; }

    glm::mat4 localToWorldMatrix() const { return World(); }
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    // Euler angles in degrees (x, y, z), applied z then x then y like the
    // engines the game was designed around; read back in [0, 360).
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    // Both in the object's own axes (its rotation, not its scale).
    void Translate(const glm::vec3& delta);
    void Rotate(const glm::vec3& eulerDegrees);

private:
    void Changed();

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint32_t version_ = 0;
    // The last local-to-world matrix, kept while neither this pose nor the
    // parent's matrix changed (its stamp names the parent's matrix it used).
    mutable glm::mat4 world_{1.0f};
    mutable std::uint32_t worldVersion_ = 0;
    mutable bool worldValid_ = false;
    mutable const Transform* worldParent_ = nullptr;
    mutable std::uint64_t worldParentStamp_ = 0;
    mutable std::uint64_t worldStamp_ = 0;
    const glm::mat4& World() const;
};

glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& q);

} // namespace engine

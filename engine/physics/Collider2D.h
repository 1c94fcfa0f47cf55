#pragma once
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/TransformWatch.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Physics2D;
class Rigidbody2D;

// Base of the 2D colliders. A collider attaches to the nearest enabled
// Rigidbody2D on its object or a parent; without one it is static (terrain
// cells, fixed rocks). Its shape follows its object's pose relative to that
// body and its scale: moving or scaling the object rebuilds the fixtures
// before the next step. Each collider object keeps its own tag, name and
// layer, which contacts and hits report.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // In the object's local space, before its scale.
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void setSharedMaterial(const PhysicsMaterial2D& material);

    // The body this collider is attached to; null when static on its own.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    int layer() const { return gameObject().layer; }
    // True while the collider is in the world.
    bool isBuilt() const { return built_; }

    // World point test; the inside of a hollow outline counts.
    bool OverlapPoint(glm::vec2 point) const;

    // For the physics layer.
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    b2Body* body() const { return body_; }
    // Point (in the space of body()) inside a hollow outline of this collider.
    virtual bool ContainsInside(b2Vec2) const { return false; }
    virtual bool isHollow() const { return false; }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t serial() const { return serial_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Subclasses add their fixtures here, in the space of the body.
    virtual void CreateShapes() = 0;
    // Object-local point (offset not included) in body space.
    b2Vec2 ToBody(glm::vec2 local) const;
    // Factor for radii: the larger of the object's two scales.
    float RadiusScale() const;
    // True when the object's scale mirrors it (outlines turn round).
    bool Mirrored() const;
    void AddShape(const b2Shape& shape);
    // The shape changed: rebuild before the next step or query.
    void MarkShapeDirty();

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    friend class GameObject;
    Rigidbody2D* FindBody() const;
    void Poll();
    void Build();
    void Drop();
    // The body goes away: give its fixtures back and wait for another.
    void DetachFromBody();
    void ReleaseFixtures();

    Physics2D* physics_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;
    b2Body* ownBody_ = nullptr; // the static body of a body-less collider
    std::vector<b2Fixture*> fixtures_;
    TransformWatch watch_;
    glm::mat4 toBody_{1.0f};
    glm::vec2 offset_{0.0f};
    PhysicsMaterial2D material_;
    std::uint32_t slot_ = 0;
    std::uint32_t serial_ = 0;
    int cachedLayer_ = 0;
    bool isTrigger_ = false;
    bool wanted_ = false; // enabled and active
    bool built_ = false;
    bool dirty_ = true;
    bool pending_ = false;
    // Built without a body, and counted so on its object's chain.
    bool countedStatic_ = false;
    // The pose of its object or one above changed since the last poll.
    bool poseMoved_ = false;
    // Nothing a poll would act on can have changed: built without a body,
    // not marked and unmoved (alive, wanted and layer are read as they are).
    bool Quiet() const {
        return countedStatic_ && built_ && !dirty_ && !pending_ && !poseMoved_ && wanted_ && alive() &&
               gameObject().layer == cachedLayer_;
    }
};

} // namespace engine

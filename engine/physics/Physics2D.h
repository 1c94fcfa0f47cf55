#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/CollisionLayers.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class BuoyancyEffector2D;
class Collider2D;
class GameObject;
class ContactTracker;
class Joint2D;
class PhysicsQuery2D;
class Rigidbody2D;
class Scene;
class WorldListeners;

// The 2D physics world of a scene (Box2D underneath). The engine calls Step
// once per physics step, after the components' FixedUpdate.
//
// Each step: transforms that game code moved teleport their bodies, layer
// changes refilter contacts, new or reshaped colliders are (re)built; the
// world advances with 8 velocity and 3 position iterations; body poses are
// written back to the transforms (z kept); then the contacts of the step are
// delivered: enter, stay (every step while touching) and exit, solid and
// trigger, to the components of each collider's object and, when different,
// of its body's object.
//
// Queries take a 32-bit layer mask and also hit triggers. A caller excludes
// its own colliders by passing its Rigidbody2D as `ignore`: every collider
// attached to that body is skipped (a mask cannot do it, since the caller's
// layer is usually one the query must see on others). Casts that start
// inside a collider report it at distance 0. Directions need not be
// normalised; distances are measured along the normalised direction, and
// kInfinity means unbounded. Queries see colliders and bodies as of the last
// step plus any built or teleported since; a transform moved by hand reaches
// them after the next step or SyncTransforms().
//
// Pausing: freeze a body with RigidbodyConstraints2D::FreezeAll (and give
// its velocity back when resuming). A frozen body stays in the world with
// its contacts, so a paused resting stack fires no exit events and stays put;
// switching body types or `simulated` would drop and re-make contacts.
class Physics2D {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kInfinity = physmath::kInfinity;

    explicit Physics2D(Scene& scene);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Advances the simulation by dt and delivers the contact callbacks it produced.
    void Step(float dt);
    // Brings moved transforms, layer changes and pending colliders into the world now.
    void SyncTransforms();

    glm::vec2 gravity() const;
    void setGravity(glm::vec2 gravity);
    CollisionLayers& layers() { return layers_; }
    const CollisionLayers& layers() const { return layers_; }
    Scene& scene() const { return scene_; }
    // Number of steps taken so far.
    std::int64_t stepCount() const { return stepCount_; }

    // Wall time of whole steps and of Box2D's own step inside them, summed
    // over every world of the process while installed (benchmarks compare them).
    struct StepTimes {
        double stepSeconds = 0.0;
        double worldSeconds = 0.0;
        std::int64_t steps = 0;
    };
    static void MeasureStepTimes(StepTimes* times) { stepTimes_ = times; }

    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                         LayerMask mask = LayerMask::All(), const Rigidbody2D* ignore = nullptr);
    // One hit per collider, nearest first.
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                         LayerMask mask = LayerMask::All(), const Rigidbody2D* ignore = nullptr);
    RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance = kInfinity,
                            LayerMask mask = LayerMask::All(), const Rigidbody2D* ignore = nullptr);
    std::vector<RaycastHit2D> CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                            float distance = kInfinity, LayerMask mask = LayerMask::All(),
                                            const Rigidbody2D* ignore = nullptr);
    Collider2D* OverlapPoint(glm::vec2 point, LayerMask mask = LayerMask::All(), const Rigidbody2D* ignore = nullptr);
    std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, LayerMask mask = LayerMask::All(),
                                             const Rigidbody2D* ignore = nullptr);
    Collider2D* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = LayerMask::All(),
                              const Rigidbody2D* ignore = nullptr);
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask = LayerMask::All(),
                                              const Rigidbody2D* ignore = nullptr);
    // `size` is the full width and height; `angle` in degrees.
    Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angle, LayerMask mask = LayerMask::All(),
                           const Rigidbody2D* ignore = nullptr);
    std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                           LayerMask mask = LayerMask::All(), const Rigidbody2D* ignore = nullptr);

    // For the physics components and tests.
    b2World& world() { return *world_; }
    // A static body at the origin, the other end of joints to the world.
    b2Body* groundBody() const { return ground_; }
    // The collider registered under slot/serial, or null when it has gone.
    Collider2D* ColliderAt(std::uint32_t slot, std::uint32_t serial) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class BuoyancyEffector2D;
    friend class WorldListeners;

    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    // Slot and serial under which the collider can be found again.
    void AddCollider(Collider2D* collider, std::uint32_t& slot, std::uint32_t& serial);
    void RemoveCollider(Collider2D* collider, std::uint32_t slot);
    void AddJoint(Joint2D* joint);
    void RemoveJoint(Joint2D* joint);
    void AddEffector(BuoyancyEffector2D* effector);
    void RemoveEffector(BuoyancyEffector2D* effector);
    // A body came or went: colliders at and below `root` may attach elsewhere.
    void InvalidateAttachments(const GameObject& root);
    // A collider was built or dropped (the world's extent may change).
    void OnColliderBuilt(const Collider2D& collider);
    // The collider left the world for good or until enabled again.
    void OnColliderLeft(const Collider2D& collider, bool deliverExit);
    void SetHollowBuilt(Collider2D* collider, bool built);
    void MarkColliderPending(Collider2D* collider);
    void BuildPending();
    void SyncColliders();
    void RefilterAll();

    struct ColliderSlot {
        Collider2D* collider = nullptr;
        std::uint32_t serial = 0;
    };

    Scene& scene_;
    CollisionLayers layers_;
    std::unique_ptr<WorldListeners> listeners_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<PhysicsQuery2D> query_;
    std::vector<Rigidbody2D*> bodies_; // parents before children
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pending_;
    std::vector<Collider2D*> hollow_; // built, with hollow outlines
    std::vector<Joint2D*> joints_;
    std::vector<BuoyancyEffector2D*> effectors_;
    std::vector<ColliderSlot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t nextSerial_ = 1;
    std::uint64_t layersRevision_ = 0;
    std::int64_t stepCount_ = 0;
    bool bodiesUnsorted_ = false;
    static inline StepTimes* stepTimes_ = nullptr;
};

} // namespace engine

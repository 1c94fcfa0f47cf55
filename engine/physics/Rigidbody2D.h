#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/TransformWatch.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };

struct RigidbodyConstraints2D {
    enum : int {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezeRotation = 4,
        FreezePosition = FreezePositionX | FreezePositionY,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

// A 2D rigid body on its object. Angles are in degrees and angular
// velocities in degrees per second. The mass is always explicit (1 unless
// set); the colliders only distribute it. The body exists while the
// component is enabled and its object active.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    // Switching type drops the body's contacts (use constraints to pause).
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    // Out of the simulation: no contacts, no motion, not hit by queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    float mass() const { return mass_; }
    void setMass(float mass);
    float inertia() const; // degrees-free: kg m^2
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    // Frozen axes stay where they are each step, contacts and all.
    int constraints() const { return constraints_; }
    void setConstraints(int constraints);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void setFreezeRotation(bool freeze);

    bool sleepingAllowed() const { return sleepingAllowed_; }
    void setSleepingAllowed(bool allowed);
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);

    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    glm::vec2 position() const;
    // Teleports the body (and its object) at once.
    void setPosition(glm::vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    // Glides there during the next step by velocity, pushing what is in the
    // way; the body's own velocity is restored after that step.
    void MovePosition(glm::vec2 position);
    void MoveRotation(float degrees);

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    glm::vec2 worldCenterOfMass() const;
    glm::vec2 GetPointVelocity(glm::vec2 worldPoint) const;

    // For the physics layer.
    b2Body* body() const { return body_; }
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }
    // Velocity as the solver received it in the last step.
    glm::vec2 preStepVelocity() const { return preStepVelocity_; }
    // Re-applies the explicit mass after the fixtures changed.
    void ApplyMass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    void CreateBody();
    void DestroyBody();
    void Attach(Collider2D* collider);
    void Detach(Collider2D* collider);
    void ApplyFixedRotation();
    bool UsesWorldGravity() const;
    // Step hooks, in order.
    void SyncFromTransform();
    void PreStep(float dt);
    void PostStep();
    void WriteToTransform();

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    TransformWatch watch_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    bool simulated_ = true;
    bool sleepingAllowed_ = true;
    int constraints_ = RigidbodyConstraints2D::None;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Kept while there is no body.
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f; // radians per second
    // Pose last read from or written to the transform.
    glm::vec2 syncedPosition_{0.0f};
    float syncedAngle_ = 0.0f;
    std::optional<glm::vec2> moveTarget_;
    std::optional<float> moveAngle_;
    glm::vec2 moveSavedVelocity_{0.0f};
    glm::vec2 moveSetVelocity_{0.0f};
    float moveSavedAngular_ = 0.0f;
    float moveSetAngular_ = 0.0f;
    glm::vec2 frozenPosition_{0.0f};
    float frozenAngle_ = 0.0f;
    glm::vec2 preStepVelocity_{0.0f};
};

} // namespace engine

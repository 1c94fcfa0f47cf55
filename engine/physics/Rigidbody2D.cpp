/*
 * Ties a Box2D body to an object's transform and keeps the two in step. Setters store their value
 * and also pass it to the body if there is one, so settings made while disabled take effect when
 * CreateBody builds the next body. Around a step the hooks run in order: SyncFromTransform takes
 * in outside transform changes, PreStep sets up glides and frozen axes, PostStep undoes their side
 * effects, and WriteToTransform publishes the result. The synced pose and the transform watch are
 * shared by both directions, so the body's own writes are not read back as outside moves.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "platform/Log.h"

namespace engine {

using physmath::kDegToRad;
using physmath::kRadToDeg;
using physmath::ToB2;
using physmath::ToGlm;

namespace {

b2BodyType ToB2Type(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    // Dynamic leaves the switch and shares the final return, which also covers a value outside the
    // enum.
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Logs and returns false for NaN or infinity; callers then return early, so the previous value
// stays.
bool CheckFinite(const Rigidbody2D& rb, const char* what, float value) {
    if (std::isfinite(value)) return true;
    platform::Log::Error(std::string("Rigidbody2D.") + what + " on " + rb.gameObject().ToString() +
                         ": value is not finite, ignored");
    return false;
}

bool CheckFinite(const Rigidbody2D& rb, const char* what, glm::vec2 value) {
    // Short-circuits, so a vector with two bad components is logged once.
    return CheckFinite(rb, what, value.x) && CheckFinite(rb, what, value.y);
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    // Without Awake there is no physics layer to unregister from and no body to destroy.
    if (!physics_) return;
    DestroyBody();
    physics_->RemoveBody(this);
}

void Rigidbody2D::Awake() {
    physics_ = &scene().physics();
    physics_->AddBody(this);
}

void Rigidbody2D::OnEnable() { CreateBody(); }
void Rigidbody2D::OnDisable() { DestroyBody(); }
// Disabling may already have destroyed the body; DestroyBody does nothing the second time.
void Rigidbody2D::OnDestroy() { DestroyBody(); }

// With Y frozen the body gets gravity scale 0, so gravity builds up no speed on the frozen axis
// during the solve. The stored gravityScale_ is kept for when the axis is released.
bool Rigidbody2D::UsesWorldGravity() const { return (constraints_ & RigidbodyConstraints2D::FreezePositionY) == 0; }

void Rigidbody2D::CreateBody() {
    if (body_ || !physics_) return;
    const Transform& t = transform();
    const glm::vec3 p = t.position();
    b2BodyDef def;
    def.type = ToB2Type(type_);
    def.position.Set(p.x, p.y);
    def.angle = physmath::ZAngle(t.rotation());
    def.linearVelocity = ToB2(velocity_);
    // Already in radians per second; only the public accessors convert from and to degrees.
    def.angularVelocity = angularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.allowSleep = sleepingAllowed_;
    def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
    // Box2D has a flag for frozen rotation only; frozen positions are enforced in PreStep and
    // PostStep.
    def.fixedRotation = freezeRotation();
    def.enabled = simulated_;
    def.gravityScale = UsesWorldGravity() ? gravityScale_ : 0.0f;
    // Back pointer from the Box2D body to this component, so the component must not outlive its
    // place in memory while the body exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->world().CreateBody(&def);
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = def.angle;
    // Marks the current transform as seen, otherwise the next SyncFromTransform could take it for
    // a move.
    watch_.Capture(gameObject(), nullptr);
    ApplyMass();
    physics_->InvalidateAttachments(gameObject());
}

void Rigidbody2D::DestroyBody() {
    if (!body_ || !physics_) return;
    // Saved so that velocity() still answers without a body and the next CreateBody resumes the
    // motion.
    velocity_ = ToGlm(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    // The loop walks a copy, so a Detach call during it cannot invalidate the iteration. Colliders
    // let go before DestroyBody because Box2D frees a body's fixtures along with it.
    const std::vector<Collider2D*> attached = colliders_;
    colliders_.clear();
    for (Collider2D* c : attached) c->DetachFromBody();
    physics_->world().DestroyBody(body_);
    body_ = nullptr;
    moveTarget_.reset();
    moveAngle_.reset();
    physics_->InvalidateAttachments(gameObject());
}

void Rigidbody2D::Attach(Collider2D* collider) {
    // Attaching the same collider twice keeps one entry.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Rigidbody2D::Detach(Collider2D* collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
}

// Gives the body exactly mass_ while keeping the centre and the distribution that the fixtures
// define. Must run again after anything that makes Box2D recompute mass from fixture densities.
void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Starts from the fixtures' own mass; without this a second call would scale the result of the
    // first.
    body_->ResetMassData();
    b2MassData shapes;
    body_->GetMassData(&shapes);
    b2MassData md;
    md.mass = mass_;
    md.center = shapes.center;
    const float centre2 = b2Dot(shapes.center, shapes.center);
    if (shapes.mass > 0.0f) {
        // Box2D reports inertia about the body origin, so the parallel-axis term is removed before
        // scaling and added back for the new mass. With shape mass 4, inertia 10 and centre (1,
        // 0), the central part is 10 - 4 = 6; for mass 2 the result is 6 * 0.5 + 2 * 1 = 5.
        const float centralI = shapes.I - shapes.mass * centre2;
        md.I = centralI * (mass_ / shapes.mass) + mass_ * centre2;
    } else {
        // Fixtures without mass give no distribution to scale, so the body gets no rotational
        // inertia.
        md.I = 0.0f;
    }
    body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2Type(type));
    // SetType recomputes the mass from the fixtures, so the explicit one is put back.
    ApplyMass();
}

void Rigidbody2D::setSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::setMass(float mass) {
    if (!CheckFinite(*this, "mass", mass)) return;
    if (mass <= 0.0f) {
        platform::Log::Error("Rigidbody2D.mass on " + gameObject().ToString() + ": " + std::to_string(mass) +
                             " is not positive, ignored");
        return;
    }
    mass_ = mass;
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    if (physics_) physics_->BuildPending(); // colliders added since the last step shape it
    if (!body_) return 0.0f;
    const b2Vec2 c = body_->GetLocalCenter();
    // GetInertia is about the body origin; subtracting mass times squared centre distance gives
    // the value about the centre of mass.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!CheckFinite(*this, "gravityScale", scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(UsesWorldGravity() ? gravityScale_ : 0.0f);
}

void Rigidbody2D::setDrag(float drag) {
    if (!CheckFinite(*this, "drag", drag)) return;
    // Negative drag would speed the body up, so it is clamped: -2 becomes 0.
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::setAngularDrag(float drag) {
    if (!CheckFinite(*this, "angularDrag", drag)) return;
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::setConstraints(int constraints) {
    // Drops unknown bits before comparing, so 12 becomes 4 (FreezeRotation).
    constraints &= RigidbodyConstraints2D::FreezeAll;
    if (constraints == constraints_) return;
    constraints_ = constraints;
    if (!body_) return;
    // Freezing or releasing Y switches gravity off or on, see UsesWorldGravity.
    body_->SetGravityScale(UsesWorldGravity() ? gravityScale_ : 0.0f);
    ApplyFixedRotation();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    setConstraints(freeze ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                          : (constraints_ & ~RigidbodyConstraints2D::FreezeRotation));
}

// Needs a body. SetFixedRotation also zeroes the spin and recomputes the mass, so it is skipped
// when nothing changes and followed by ApplyMass when something does.
void Rigidbody2D::ApplyFixedRotation() {
    if (body_->IsFixedRotation() == freezeRotation()) return;
    body_->SetFixedRotation(freezeRotation());
    ApplyMass();
}

void Rigidbody2D::setSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

// No body counts as not awake, so IsSleeping is then true.
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// The live body is the authority, as the solver changes its velocity; velocity_ answers only while
// there is none.
glm::vec2 Rigidbody2D::velocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
    if (!CheckFinite(*this, "velocity", velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kRadToDeg;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!CheckFinite(*this, "angularVelocity", degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond * kDegToRad;
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

glm::vec2 Rigidbody2D::position() const {
    if (body_) return ToGlm(body_->GetPosition());
    return glm::vec2(transform().position());
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : physmath::ZAngle(transform().rotation())) * kRadToDeg;
}

void Rigidbody2D::setPosition(glm::vec2 position) {
    if (!CheckFinite(*this, "position", position)) return;
    if (body_) {
        body_->SetTransform(ToB2(position), body_->GetAngle());
        // SetTransform does not wake a body, and a sleeping one would hang at its new place
        // without falling.
        if (type_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
    }
    Transform& t = transform();
    // Depth is not simulated, so z is carried over.
    t.setPosition({position.x, position.y, t.position().z});
    syncedPosition_ = position;
    // Recorded as seen, so the next sync does not teleport the body again.
    watch_.Capture(gameObject(), nullptr);
}

void Rigidbody2D::setRotation(float degrees) {
    if (!CheckFinite(*this, "rotation", degrees)) return;
    const float angle = degrees * kDegToRad;
    if (body_) {
        body_->SetTransform(body_->GetPosition(), angle);
        if (type_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
    }
    transform().setRotation(physmath::FromZAngle(angle));
    syncedAngle_ = angle;
    watch_.Capture(gameObject(), nullptr);
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    if (!CheckFinite(*this, "MovePosition", position)) return;
    // PreStep drops targets of static bodies, so a static one moves at once instead.
    if (type_ == RigidbodyType2D::Static) {
        setPosition(position);
        return;
    }
    // Only stored here; a later call before the step replaces it.
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!CheckFinite(*this, "MoveRotation", degrees)) return;
    if (type_ == RigidbodyType2D::Static) {
        setRotation(degrees);
        return;
    }
    moveAngle_ = degrees * kDegToRad;
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (!body_ || !CheckFinite(*this, "AddForce", force)) return;
    // An impulse changes the velocity at once, while a force accumulates until the next step. Both
    // wake the body.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
}

// A point away from the centre of mass also makes the body turn.
void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
    if (!body_ || !CheckFinite(*this, "AddForceAtPosition", force) ||
        !CheckFinite(*this, "AddForceAtPosition", worldPoint))
        return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !CheckFinite(*this, "AddTorque", torque)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? ToGlm(body_->GetWorldCenter()) : glm::vec2(transform().position());
}

glm::vec2 Rigidbody2D::GetPointVelocity(glm::vec2 worldPoint) const {
    return body_ ? ToGlm(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : glm::vec2(0.0f);
}

void Rigidbody2D::SyncFromTransform() {
    // Runs only when the transform was changed from outside; the body is then teleported and keeps
    // its velocity.
    if (!body_ || !watch_.Changed(gameObject(), nullptr)) return;
    const Transform& t = transform();
    const glm::vec3 p = t.position();
    const float angle = physmath::ZAngle(t.rotation());
    body_->SetTransform({p.x, p.y}, angle);
    if (type_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = angle;
    watch_.Capture(gameObject(), nullptr);
}

void Rigidbody2D::PreStep(float dt) {
    // Bodies that sit out the step report zero.
    preStepVelocity_ = glm::vec2(0.0f);
    if (!body_ || !simulated_ || type_ == RigidbodyType2D::Static) {
        moveTarget_.reset();
        moveAngle_.reset();
        return;
    }
    if (moveTarget_) {
        moveSavedVelocity_ = ToGlm(body_->GetLinearVelocity());
        // The speed that covers the gap in one step: from x = 1 to 1.5 with dt 0.02 it is 25 units
        // per second. dt must not be zero.
        moveSetVelocity_ = (*moveTarget_ - ToGlm(body_->GetPosition())) / dt;
        body_->SetLinearVelocity(ToB2(moveSetVelocity_));
        body_->SetAwake(true);
    }
    if (moveAngle_) {
        moveSavedAngular_ = body_->GetAngularVelocity();
        // The difference is not wrapped, so going from 10 to 370 degrees makes a full turn.
        moveSetAngular_ = (*moveAngle_ - body_->GetAngle()) / dt;
        body_->SetAngularVelocity(moveSetAngular_);
        body_->SetAwake(true);
    }
    if (constraints_ != RigidbodyConstraints2D::None) {
        // Comes after the glide setup, so a frozen axis also cancels a MovePosition along it. The
        // pose is kept for PostStep to restore.
        frozenPosition_ = ToGlm(body_->GetPosition());
        frozenAngle_ = body_->GetAngle();
        b2Vec2 v = body_->GetLinearVelocity();
        if (constraints_ & RigidbodyConstraints2D::FreezePositionX) v.x = 0.0f;
        if (constraints_ & RigidbodyConstraints2D::FreezePositionY) v.y = 0.0f;
        body_->SetLinearVelocity(v);
    }
    // Read last, so it includes the glide speed and the zeroed axes.
    preStepVelocity_ = ToGlm(body_->GetLinearVelocity());
}

void Rigidbody2D::PostStep() {
    if (!body_ || !simulated_ || type_ == RigidbodyType2D::Static) return;
    if (moveTarget_) {
        const glm::vec2 after = ToGlm(body_->GetLinearVelocity());
        // Restores the body's own velocity plus whatever the step changed. With 2 saved, 25 set
        // and 20 left after a contact, the result is 2 + (20 - 25) = -3.
        body_->SetLinearVelocity(ToB2(moveSavedVelocity_ + (after - moveSetVelocity_)));
        // A kinematic glide lands exactly on its target.
        if (type_ == RigidbodyType2D::Kinematic) body_->SetTransform(ToB2(*moveTarget_), body_->GetAngle());
        moveTarget_.reset();
    }
    if (moveAngle_) {
        const float after = body_->GetAngularVelocity();
        body_->SetAngularVelocity(moveSavedAngular_ + (after - moveSetAngular_));
        if (type_ == RigidbodyType2D::Kinematic) body_->SetTransform(body_->GetPosition(), *moveAngle_);
        moveAngle_.reset();
    }
    if (constraints_ == RigidbodyConstraints2D::None) return;
    // Read after the glides are finished, so frozen axes override even the kinematic landing
    // above.
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    float angle = body_->GetAngle();
    if (constraints_ & RigidbodyConstraints2D::FreezePositionX) {
        p.x = frozenPosition_.x;
        v.x = 0.0f;
    }
    if (constraints_ & RigidbodyConstraints2D::FreezePositionY) {
        p.y = frozenPosition_.y;
        v.y = 0.0f;
    }
    if (constraints_ & RigidbodyConstraints2D::FreezeRotation) {
        // Fixed rotation removes the response to torque, but an angular velocity set directly
        // still turns the body, so the angle is put back too.
        angle = frozenAngle_;
        body_->SetAngularVelocity(0.0f);
    }
    // Contacts can push a body along a frozen axis; SetTransform is called only if something has
    // to go back.
    if (p != body_->GetPosition() || angle != body_->GetAngle()) body_->SetTransform(p, angle);
    body_->SetLinearVelocity(v);
}

void Rigidbody2D::WriteToTransform() {
    if (!body_ || type_ == RigidbodyType2D::Static) return;
    const glm::vec2 p = ToGlm(body_->GetPosition());
    const float angle = body_->GetAngle();
    // Exact comparison is intended: a body at rest keeps the same values and leaves the transform
    // untouched.
    if (p == syncedPosition_ && angle == syncedAngle_) return;
    Transform& t = transform();
    // Without a parent, local and world pose are the same, so the local setters suffice.
    const bool root = gameObject().parent() == nullptr;
    if (p != syncedPosition_) {
        if (root) {
            t.setLocalPosition({p.x, p.y, t.localPosition().z});
        } else {
            t.setPosition({p.x, p.y, t.position().z});
        }
    }
    if (angle != syncedAngle_) {
        const glm::quat current = root ? t.localRotation() : t.rotation();
        // Keep any tilt out of the plane: turn only about the depth axis.
        const glm::quat turned = physmath::IsPlanar(current)
                                     ? physmath::FromZAngle(angle)
                                     : glm::normalize(physmath::FromZAngle(angle - syncedAngle_) * current);
        if (root)
            t.setLocalRotation(turned);
        else
            t.setRotation(turned);
    }
    // Remembers the published pose, so the next SyncFromTransform reacts only to changes made by
    // others.
    syncedPosition_ = p;
    syncedAngle_ = angle;
    watch_.Capture(gameObject(), nullptr);
}

} // namespace engine

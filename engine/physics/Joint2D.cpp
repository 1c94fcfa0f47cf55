/*
 * Manages the life of a Box2D joint for the concrete joint classes. Setters and OnEnable only
 * record what is wanted; Sync, run before a step, compares that with what was built and remakes
 * the joint through CreateJoint if needed. Disabling or destroying the component removes the joint
 * at once.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/Log.h"

namespace engine {

using physmath::ToB2;
using physmath::ToGlm;

Joint2D::~Joint2D() {
    // Null when Awake never ran or when Physics2D was destroyed first and cleared it; then there
    // is nothing to unregister from.
    if (!physics_) return;
    DestroyJoint();
    physics_->RemoveJoint(this);
}

void Joint2D::Awake() {
    physics_ = &scene().physics();
    physics_->AddJoint(this);
}

void Joint2D::OnEnable() {
    wanted_ = true;
    dirty_ = true;
}

void Joint2D::OnDisable() {
    wanted_ = false;
    DestroyJoint();
}

void Joint2D::OnDestroy() {
    wanted_ = false;
    DestroyJoint();
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = Ref<Rigidbody2D>(body);
    dirty_ = true;
}

void Joint2D::setEnableCollision(bool enable) {
    enableCollision_ = enable;
    dirty_ = true;
}

void Joint2D::setAnchor(glm::vec2 anchor) {
    if (!physmath::IsFinite(anchor)) {
        platform::Log::Error("Joint2D.anchor on " + gameObject().ToString() + ": not finite, ignored");
        return;
    }
    anchor_ = anchor;
    dirty_ = true;
}

void Joint2D::setConnectedAnchor(glm::vec2 anchor) {
    if (!physmath::IsFinite(anchor)) {
        platform::Log::Error("Joint2D.connectedAnchor on " + gameObject().ToString() + ": not finite, ignored");
        return;
    }
    connectedAnchor_ = anchor;
    // A given anchor ends automatic mode, or Sync would replace it.
    autoConnectedAnchor_ = false;
    dirty_ = true;
}

void Joint2D::setAutoConfigureConnectedAnchor(bool automatic) {
    autoConnectedAnchor_ = automatic;
    dirty_ = true;
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void Joint2D::DestroyJoint() {
    if (joint_ && physics_) physics_->world().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::Sync() {
    if (!alive() || !wanted_) {
        DestroyJoint();
        return;
    }
    Rigidbody2D* own = attachedRigidbody();
    b2Body* ownBody = own ? own->body() : nullptr;
    Rigidbody2D* connected = connected_.get();
    // A connected body that has no Box2D body counts as none, so the joint goes to the ground and
    // is remade once that body exists.
    b2Body* other = connected && connected->body() ? connected->body() : physics_->groundBody();
    // The remembered bodies are only compared, not dereferenced, as they may be gone by now.
    if (joint_ && !dirty_ && ownBody == builtOwn_ && other == builtOther_) return;
    DestroyJoint();
    // Without an own body nothing is built and dirty_ stays as it is, so the next Sync tries
    // again.
    if (!ownBody) return;
    if (other == ownBody) {
        platform::Log::Error("Joint2D on " + gameObject().ToString() + ": connected to its own body, not made");
        dirty_ = false;
        builtOwn_ = ownBody;
        builtOther_ = other;
        return;
    }
    const b2Vec2 worldAnchor = ownBody->GetWorldPoint(ToB2(anchor_));
    // Stored back so connectedAnchor() reports it. With the own body unrotated at (2, 3), anchor
    // (1, 0) and the ground at the origin, this gives (3, 3).
    if (autoConnectedAnchor_) connectedAnchor_ = ToGlm(other->GetLocalPoint(worldAnchor));
    const b2Vec2 worldConnected = other->GetWorldPoint(ToB2(connectedAnchor_));
    joint_ = CreateJoint(physics_->world(), other, ownBody, worldAnchor, worldConnected);
    // Lets code that is handed the Box2D joint find its component.
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    builtOwn_ = ownBody;
    builtOther_ = other;
    dirty_ = false;
}

} // namespace engine

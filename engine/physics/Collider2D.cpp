/*
 * Ties a component's lifetime to fixtures in the physics world. Changes do not rebuild at once:
 * MarkShapeDirty queues the collider, and Poll later decides between dropping it, rebuilding it or
 * just refiltering it. Build picks a body, computes the object-to-body matrix and lets the
 * subclass add shapes through AddShape. Drop and DetachFromBody both end in ReleaseFixtures, which
 * resets the state that Build sets up.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/Log.h"

namespace engine {

Collider2D::~Collider2D() {
    if (!physics_) return;
    physics_->OnColliderLeft(*this, false);
    Drop();
    physics_->RemoveCollider(this, slot_);
}

void Collider2D::Awake() {
    physics_ = &scene().physics();
    physics_->AddCollider(this, slot_, serial_);
}

void Collider2D::OnEnable() {
    // Set before marking, since Poll drops a collider that is not wanted. No fixtures exist until
    // that poll.
    wanted_ = true;
    MarkShapeDirty();
}

void Collider2D::OnDisable() {
    wanted_ = false;
    Drop();
    if (physics_) physics_->OnColliderLeft(*this, true);
}

void Collider2D::OnDestroy() {
    wanted_ = false;
    Drop();
    if (physics_) physics_->OnColliderLeft(*this, true);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // Switched in place, without a rebuild; later fixtures take the flag from isTrigger_ in
    // AddShape.
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::setOffset(glm::vec2 offset) {
    if (!physmath::IsFinite(offset)) {
        platform::Log::Error("Collider2D.offset on " + gameObject().ToString() + ": not finite, ignored");
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::setSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // The fixtures must have the new values before the contacts below are reset, because a reset
    // mixes from the fixtures. The body may be shared with other colliders, so only contacts of
    // this one's fixtures are touched.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Contacts mix friction when they are made; touching ones keep the old mix otherwise.
    if (body_)
        for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
            if (std::find(fixtures_.begin(), fixtures_.end(), e->contact->GetFixtureA()) != fixtures_.end() ||
                std::find(fixtures_.begin(), fixtures_.end(), e->contact->GetFixtureB()) != fixtures_.end()) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
}

void Collider2D::MarkShapeDirty() {
    dirty_ = true;
    // pending_ keeps the collider from being queued twice. Before Awake there is no world to queue
    // in, so only dirty_ is set, and OnEnable marks again.
    if (physics_ && !pending_) {
        pending_ = true;
        physics_->MarkColliderPending(this);
    }
}

Rigidbody2D* Collider2D::FindBody() const {
    // Climbs from the object itself, so the nearest body wins. A Rigidbody2D that has no Box2D
    // body at the moment is passed over.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->alive() && rb->body()) return rb;
    return nullptr;
}

void Collider2D::Poll() {
    // Cleared first, so a mark made from here on queues the collider again.
    pending_ = false;
    poseMoved_ = false;
    if (!alive() || !wanted_) {
        Drop();
        return;
    }
    if (dirty_ || !built_ || watch_.Changed(gameObject(), attached_ ? &attached_->gameObject() : nullptr)) {
        Build();
        return;
    }
    const int layer = gameObject().layer;
    if (layer != cachedLayer_) {
        cachedLayer_ = layer;
        if (layer < 0 || layer >= 32)
            platform::Log::Error("Collider2D on " + gameObject().ToString() + ": layer " + std::to_string(layer) +
                                 " is out of range 0..31; it touches nothing");
        // A layer change leaves the shape alone, but Box2D must be told to filter the existing
        // pairs again.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
}

void Collider2D::Build() {
    // Gives back the old fixtures and body first; this also sets dirty_, which is cleared further
    // down.
    Drop();
    if (!physics_) return;
    b2World& world = physics_->world();
    Rigidbody2D* rb = FindBody();
    const Transform& t = transform();
    if (rb) {
        attached_ = rb;
        body_ = rb->body();
    } else {
        const glm::vec3 p = t.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = physmath::ZAngle(t.rotation());
        ownBody_ = world.CreateBody(&def);
        body_ = ownBody_;
    }
    const b2Transform& xf = body_->GetTransform();
    const float angle = body_->GetAngle();
    const glm::mat4 bodyToWorld = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(xf.p.x, xf.p.y, 0.0f)), angle,
                                              glm::vec3(0.0f, 0.0f, 1.0f));
    // Maps object space to body space. A static body stands at the object's own pose, so for an
    // object turned only about z just the scale remains: at scale 2, local (1, 0) becomes (2, 0).
    // Must be set before CreateShapes, which relies on it through ToBody.
    toBody_ = glm::inverse(bodyToWorld) * t.localToWorldMatrix();
    CreateShapes();
    // Set even if CreateShapes added nothing, so a shape that is too small is not retried and
    // logged on every poll.
    built_ = true;
    dirty_ = false;
    cachedLayer_ = gameObject().layer;
    watch_.Capture(gameObject(), attached_ ? &attached_->gameObject() : nullptr);
    if (attached_) {
        attached_->Attach(this);
        attached_->ApplyMass();
    }
    if (isHollow()) physics_->SetHollowBuilt(this, true);
    if (ownBody_ && !countedStatic_) {
        countedStatic_ = true;
        gameObject().CountStaticColliders(1);
    }
    physics_->OnColliderBuilt(*this);
}

void Collider2D::Drop() {
    if (!built_ && !ownBody_ && fixtures_.empty()) return;
    // ReleaseFixtures clears attached_, so the pointer is kept to tell the body afterwards, when
    // the fixtures are gone.
    Rigidbody2D* rb = attached_;
    ReleaseFixtures();
    if (rb) {
        rb->Detach(this);
        rb->ApplyMass();
    }
}

void Collider2D::DetachFromBody() {
    // Skips Drop so as not to call back into the body's Detach and ApplyMass. A collider still
    // wanted is queued and looks for another body at its next poll.
    ReleaseFixtures();
    if (wanted_ && alive()) MarkShapeDirty();
}

void Collider2D::ReleaseFixtures() {
    if (!physics_) {
        // The world went first and took every body with it.
    } else if (ownBody_) {
        physics_->SetHollowBuilt(this, false);
        // Destroying the body takes its fixtures along; on a shared body, below, they are
        // destroyed one by one.
        physics_->world().DestroyBody(ownBody_);
        physics_->OnColliderBuilt(*this);
    } else if (body_) {
        physics_->SetHollowBuilt(this, false);
        for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    }
    if (countedStatic_) {
        countedStatic_ = false;
        gameObject().CountStaticColliders(-1);
    }
    ownBody_ = nullptr;
    body_ = nullptr;
    attached_ = nullptr;
    fixtures_.clear();
    built_ = false;
    // Set directly and not through MarkShapeDirty, so that releasing does not queue the collider
    // by itself.
    dirty_ = true;
}

b2Vec2 Collider2D::ToBody(glm::vec2 local) const {
    const glm::vec4 p = toBody_ * glm::vec4(local.x, local.y, 0.0f, 1.0f);
    return {p.x, p.y};
}

float Collider2D::RadiusScale() const {
    // The first two columns are the images of the local x and y axes, so their lengths are the
    // scales: (2, 3) gives 3.
    const float sx = glm::length(glm::vec2(toBody_[0]));
    const float sy = glm::length(glm::vec2(toBody_[1]));
    return std::max(sx, sy);
}

// The sign of the 2D determinant: scale (-1, 1) gives -1 and is mirrored, while (-1, -1) gives 1,
// a plain half turn.
bool Collider2D::Mirrored() const { return toBody_[0][0] * toBody_[1][1] - toBody_[1][0] * toBody_[0][1] < 0.0f; }

void Collider2D::AddShape(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = isTrigger_;
    // Lets contact code get from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(body_->CreateFixture(&def));
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    if (!built_) return false;
    const b2Vec2 p = physmath::ToB2(point);
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(p)) return true;
    // Chain fixtures never contain a point in TestPoint, so hollow shapes are asked separately, in
    // body space.
    return isHollow() && ContainsInside(b2MulT(body_->GetTransform(), p));
}

} // namespace engine

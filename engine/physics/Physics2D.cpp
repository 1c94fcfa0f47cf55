/*
 * Owns the Box2D world and keeps the components and the world in step. Bodies, colliders, joints
 * and effectors register here as plain pointers and must unregister before they go. Step brings
 * component changes into the world, solves, writes poses back and only then reports contacts, so
 * handlers see the finished state. Queries check their arguments, build colliders that are still
 * pending and pass the work to PhysicsQuery2D. Colliders also get a slot and serial, by which they
 * can be looked up after they may have been destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/GameObject.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsQuery2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldListeners.h"
#include "platform/Log.h"

namespace engine {

using physmath::ToB2;
using physmath::ToGlm;

namespace {

// A root has depth 0; SyncTransforms sorts bodies by this.
int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

bool ValidPoint(const char* query, glm::vec2 p) {
    if (physmath::IsFinite(p)) return true;
    platform::Log::Error(std::string("Physics2D.") + query + ": position or direction is not finite");
    return false;
}

bool ValidLength(const char* query, const char* what, float value) {
    // Infinity passes, so a cast may be unbounded; NaN and negative values don't.
    if (!std::isnan(value) && value >= 0.0f) return true;
    platform::Log::Error(std::string("Physics2D.") + query + ": " + what + " " + std::to_string(value) +
                         " must be zero or more");
    return false;
}

bool ValidRadius(const char* query, float radius) {
    // Unlike a length, a radius must be finite as well.
    return std::isfinite(radius)
               ? ValidLength(query, "radius", radius)
               : (platform::Log::Error(std::string("Physics2D.") + query + ": radius not finite"), false);
}

} // namespace

Physics2D::Physics2D(Scene& scene) :
    scene_(scene), listeners_(std::make_unique<WorldListeners>(layers_)),
    world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactFilter(listeners_.get());
    world_->SetDestructionListener(listeners_.get());
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
    b2BodyDef def;
    // A default definition gives a static body at the origin. Joints without a connected body
    // attach to it, so their connected anchors are world points.
    ground_ = world_->CreateBody(&def);
    contacts_ = std::make_unique<ContactTracker>(*this);
    query_ = std::make_unique<PhysicsQuery2D>(*world_, hollow_);
    // Noted now so that the first SyncTransforms doesn't refilter without a change.
    layersRevision_ = layers_.revision();
}

Physics2D::~Physics2D() {
    // Components that outlive the world must not reach into it.
    for (Rigidbody2D* rb : bodies_) {
        // With these pointers cleared, a component destroyed later finds no world and leaves it
        // alone; ~Joint2D, for one, tests physics_ first.
        rb->physics_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
    // Free slots hold a null collider and are passed over.
    for (const ColliderSlot& s : slots_)
        if (Collider2D* c = s.collider) {
            c->physics_ = nullptr;
            c->body_ = c->ownBody_ = nullptr;
            c->attached_ = nullptr;
            c->fixtures_.clear();
            c->built_ = false;
        }
    for (Joint2D* j : joints_) {
        j->physics_ = nullptr;
        j->joint_ = nullptr;
    }
    for (BuoyancyEffector2D* e : effectors_) e->physics_ = nullptr;
    // The world keeps plain pointers to the listeners, so they are unhooked before the members are
    // torn down.
    world_->SetContactFilter(nullptr);
    world_->SetDestructionListener(nullptr);
}

glm::vec2 Physics2D::gravity() const { return ToGlm(world_->GetGravity()); }

void Physics2D::setGravity(glm::vec2 gravity) {
    if (!physmath::IsFinite(gravity)) {
        platform::Log::Error("Physics2D.gravity: not finite, ignored");
        return;
    }
    world_->SetGravity(ToB2(gravity));
}

void Physics2D::AddBody(Rigidbody2D* body) {
    bodies_.push_back(body);
    // Sorting waits for the next SyncTransforms, so adding many bodies costs one sort. Removal
    // keeps the order and needs none.
    bodiesUnsorted_ = true;
}

void Physics2D::RemoveBody(Rigidbody2D* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

// Reuses freed slots but never a slot's old serial. If slot 2 is freed by serial 5 and taken again
// with serial 9, ColliderAt(2, 5) gives null while (2, 9) finds the newcomer.
void Physics2D::AddCollider(Collider2D* collider, std::uint32_t& slot, std::uint32_t& serial) {
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    serial = nextSerial_++;
    slots_[slot] = {collider, serial};
    colliders_.push_back(collider);
}

void Physics2D::RemoveCollider(Collider2D* collider, std::uint32_t slot) {
    // Frees the slot only if it still belongs to this collider; a second call would otherwise put
    // it on the free list twice and two colliders would share it.
    if (slot < slots_.size() && slots_[slot].collider == collider) {
        slots_[slot] = {};
        freeSlots_.push_back(slot);
    }
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
    // A removed collider must leave this list too, or BuildPending would poll a dangling pointer.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), collider), pending_.end());
}

Collider2D* Physics2D::ColliderAt(std::uint32_t slot, std::uint32_t serial) const {
    if (slot >= slots_.size() || slots_[slot].serial != serial) return nullptr;
    return slots_[slot].collider;
}

void Physics2D::AddJoint(Joint2D* joint) { joints_.push_back(joint); }
void Physics2D::RemoveJoint(Joint2D* joint) {
    joints_.erase(std::remove(joints_.begin(), joints_.end(), joint), joints_.end());
}
void Physics2D::AddEffector(BuoyancyEffector2D* effector) { effectors_.push_back(effector); }
void Physics2D::RemoveEffector(BuoyancyEffector2D* effector) {
    effectors_.erase(std::remove(effectors_.begin(), effectors_.end(), effector), effectors_.end());
}

// Marks the colliders on the object and below it, since a change there can alter which body they
// belong to.
void Physics2D::InvalidateAttachments(const GameObject& root) {
    for (Collider2D* c : colliders_)
        if (&c->gameObject() == &root || c->gameObject().IsChildOf(&root)) c->MarkShapeDirty();
    query_->InvalidateBounds(false);
}

void Physics2D::OnColliderBuilt(const Collider2D& collider) { query_->InvalidateBounds(!collider.attachedRigidbody()); }

void Physics2D::OnColliderLeft(const Collider2D& collider, bool deliverExit) {
    // The tracker ends the pairs at once, while the collider can still be looked up for its exit.
    contacts_->EndPairsOf(collider, deliverExit);
}

void Physics2D::SetHollowBuilt(Collider2D* collider, bool built) {
    // Erased first in both cases, so a collider that is rebuilt is listed once.
    hollow_.erase(std::remove(hollow_.begin(), hollow_.end(), collider), hollow_.end());
    if (built) hollow_.push_back(collider);
    query_->InvalidateHollow();
}

void Physics2D::MarkColliderPending(Collider2D* collider) { pending_.push_back(collider); }

// The short way to bring colliders up to date before a query: it polls just those that were
// marked, whereas SyncColliders goes through all.
void Physics2D::BuildPending() {
    // Polling may add to the list (a rebuilt body's colliders): index, not iterator.
    for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i]->Poll();
    pending_.clear();
}

// Box2D doesn't ask the contact filter again for pairs it already has unless their fixtures are
// flagged, so changed layer rules need this to reach existing contacts.
void Physics2D::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void Physics2D::SyncColliders() {
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (!colliders_[i]->Quiet()) colliders_[i]->Poll();
    // The pass above went over all registered colliders, so the list is dropped.
    pending_.clear();
}

// The order matters: bodies come before colliders, which attach to them, and joints come last
// because Joint2D::Sync reads the Box2D bodies of both ends.
void Physics2D::SyncTransforms() {
    if (layers_.revision() != layersRevision_) {
        layersRevision_ = layers_.revision();
        RefilterAll();
    }
    if (bodiesUnsorted_) {
        // Parents write their poses back before their children.
        std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
            // The stable sort keeps bodies of equal depth in the order they were added.
            return Depth(a->gameObject()) < Depth(b->gameObject());
        });
        bodiesUnsorted_ = false;
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
    SyncColliders();
    for (std::size_t i = 0; i < joints_.size(); ++i) joints_[i]->Sync();
    query_->InvalidateBounds(false);
}

// Advances the world by dt seconds. A zero, negative or non-finite dt is logged and nothing moves,
// nor is the step counted.
void Physics2D::Step(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) {
        platform::Log::Error("Physics2D.Step: invalid step length " + std::to_string(dt));
        return;
    }
    using Clock = std::chrono::steady_clock;
    // Copied once so that start and end agree on whether to measure, even if a handler changes the
    // member. Without a target the clock isn't read.
    StepTimes* const times = stepTimes_;
    const Clock::time_point start = times ? Clock::now() : Clock::time_point{};
    SyncTransforms();
    for (Rigidbody2D* rb : bodies_) rb->PreStep(dt);
    // Effectors act before the solver runs, so that their effect is part of this step.
    for (BuoyancyEffector2D* e : effectors_) e->Apply();
    const Clock::time_point worldStart = times ? Clock::now() : Clock::time_point{};
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    if (times) times->worldSeconds += std::chrono::duration<double>(Clock::now() - worldStart).count();
    ++stepCount_;
    // Runs in the depth order set by SyncTransforms. A parent's pose is thus final before a
    // child's is written relative to it.
    for (Rigidbody2D* rb : bodies_) {
        rb->PostStep();
        rb->WriteToTransform();
    }
    // Bodies have moved, so cached bounds are stale, and handlers called below may run queries.
    query_->InvalidateBounds(false);
    contacts_->Collect(*world_);
    // Comes after world_->Step has returned, because Box2D is locked during a step and refuses to
    // create or destroy bodies, while handlers may want just that.
    contacts_->Deliver();
    if (times) {
        // Covers the syncing and the contact handlers too; worldSeconds has the solver alone.
        times->stepSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++times->steps;
    }
}

namespace {

// Turns an empty result into a default hit, or into null for colliders, for the single-result
// queries.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }
Collider2D* First(const std::vector<Collider2D*>& hits) { return hits.empty() ? nullptr : hits.front(); }

} // namespace

// Invalid arguments are logged and give the same default hit as a miss.
RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                                const Rigidbody2D* ignore) {
    std::vector<RaycastHit2D> hits;
    if (!ValidPoint("Raycast", origin) || !ValidPoint("Raycast", direction) ||
        !ValidLength("Raycast", "distance", distance))
        return {};
    // Colliders marked since the last step are built first, so a query can find them without
    // waiting for one.
    BuildPending();
    query_->Raycast(origin, direction, distance, {mask, ignore}, false, hits);
    return First(hits);
}

// Same path as Raycast, but passes true to ask for all hits and returns the whole list, which is
// empty on invalid arguments.
std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                                                const Rigidbody2D* ignore) {
    std::vector<RaycastHit2D> hits;
    if (!ValidPoint("RaycastAll", origin) || !ValidPoint("RaycastAll", direction) ||
        !ValidLength("RaycastAll", "distance", distance))
        return hits;
    BuildPending();
    query_->Raycast(origin, direction, distance, {mask, ignore}, true, hits);
    return hits;
}

RaycastHit2D Physics2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance, LayerMask mask,
                                   const Rigidbody2D* ignore) {
    std::vector<RaycastHit2D> hits;
    // Tests stop at the first failure, so one bad call logs one message.
    if (!ValidPoint("CircleCast", origin) || !ValidPoint("CircleCast", direction) ||
        !ValidRadius("CircleCast", radius) || !ValidLength("CircleCast", "distance", distance))
        return {};
    BuildPending();
    query_->CircleCast(origin, radius, direction, distance, {mask, ignore}, false, hits);
    return First(hits);
}

// The counterpart of CircleCast for all hits; the radius must be finite while the distance may be
// infinite.
std::vector<RaycastHit2D> Physics2D::CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                                   LayerMask mask, const Rigidbody2D* ignore) {
    std::vector<RaycastHit2D> hits;
    if (!ValidPoint("CircleCastAll", origin) || !ValidPoint("CircleCastAll", direction) ||
        !ValidRadius("CircleCastAll", radius) || !ValidLength("CircleCastAll", "distance", distance))
        return hits;
    BuildPending();
    query_->CircleCast(origin, radius, direction, distance, {mask, ignore}, true, hits);
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, LayerMask mask, const Rigidbody2D* ignore) {
    std::vector<Collider2D*> out;
    if (!ValidPoint("OverlapPoint", point)) return out;
    BuildPending();
    query_->OverlapPoint(point, {mask, ignore}, true, out);
    return out;
}

// Asks for a single collider and gives null both for no match and for an invalid point.
Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask mask, const Rigidbody2D* ignore) {
    std::vector<Collider2D*> out;
    if (!ValidPoint("OverlapPoint", point)) return nullptr;
    BuildPending();
    query_->OverlapPoint(point, {mask, ignore}, false, out);
    return First(out);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask,
                                                     const Rigidbody2D* ignore) {
    std::vector<Collider2D*> out;
    if (!ValidPoint("OverlapCircle", center) || !ValidRadius("OverlapCircle", radius)) return out;
    BuildPending();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf;
    // The circle stays at its own origin and the transform carries the centre; a circle needs no
    // rotation.
    xf.Set(ToB2(center), 0.0f);
    query_->OverlapShape(circle, xf, center, {mask, ignore}, true, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask, const Rigidbody2D* ignore) {
    std::vector<Collider2D*> out;
    if (!ValidPoint("OverlapCircle", center) || !ValidRadius("OverlapCircle", radius)) return nullptr;
    BuildPending();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf;
    xf.Set(ToB2(center), 0.0f);
    query_->OverlapShape(circle, xf, center, {mask, ignore}, false, out);
    return First(out);
}

namespace {

// Fills box for the two box queries and returns false, after logging, when the input is unusable;
// box is then left as it was.
bool MakeBox(const char* query, glm::vec2 center, glm::vec2 size, float angle, b2PolygonShape& box) {
    if (!ValidPoint(query, center) || !ValidPoint(query, size) || !std::isfinite(angle)) {
        platform::Log::Error(std::string("Physics2D.") + query + ": box is not finite");
        return false;
    }
    // Each side must exceed twice Box2D's slop, which rules out zero, negative and vanishingly
    // thin boxes.
    if (size.x <= 2.0f * b2_linearSlop || size.y <= 2.0f * b2_linearSlop) {
        platform::Log::Error(std::string("Physics2D.") + query + ": box size must be positive");
        return false;
    }
    // SetAsBox takes half sizes, so a 4 by 2 box passes 2 and 1. Centre and angle go into the
    // vertices themselves.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(center), angle * physmath::kDegToRad);
    return true;
}

} // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle, LayerMask mask,
                                                  const Rigidbody2D* ignore) {
    std::vector<Collider2D*> out;
    b2PolygonShape box;
    if (!MakeBox("OverlapBox", center, size, angle, box)) return out;
    BuildPending();
    // The vertices are already in world space, so the transform is the identity; passing the
    // centre there as well would shift the box twice.
    query_->OverlapShape(box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), center, {mask, ignore}, true, out);
    return out;
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, LayerMask mask,
                                  const Rigidbody2D* ignore) {
    std::vector<Collider2D*> out;
    b2PolygonShape box;
    if (!MakeBox("OverlapBox", center, size, angle, box)) return nullptr;
    BuildPending();
    // As in OverlapBoxAll, the box already carries its pose; false asks for one collider.
    query_->OverlapShape(box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), center, {mask, ignore}, false, out);
    return First(out);
}

} // namespace engine

/*
 * Turns the contacts Box2D reports after a step into enter, stay and exit calls on components.
 * Collect reduces the world's contacts to one Touch per collider pair, sorted by key, and merges
 * that list with the one kept from the step before to fill the event queue. Deliver then plays the
 * queue to both sides of each pair. EndPairsOf works outside that cycle and takes a leaving
 * collider's pairs out of the kept list. Events name colliders by slot and serial, not by pointer,
 * because handlers may destroy them between the queueing and the call.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// The fixture's user data holds the collider's address as an integer; zero comes back as a null
// pointer, which Collect skips.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Uses the velocity from before the step, since by the time contacts are collected the solver has
// already changed the current one. A collider without a body counts as standing still.
glm::vec2 VelocityOf(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->preStepVelocity() : glm::vec2(0.0f);
}

} // namespace

// Orders the two colliders by serial, so a pair gets the same key and the same lo and hi whichever
// fixture Box2D lists first.
ContactTracker::Touch ContactTracker::Describe(b2Contact& contact, Collider2D& a, Collider2D& b) {
    Touch t;
    const bool swap = a.serial() > b.serial();
    Collider2D& lo = swap ? b : a;
    Collider2D& hi = swap ? a : b;
    t.lo = {lo.slot(), lo.serial()};
    t.hi = {hi.slot(), hi.serial()};
    // The lower serial fills the upper 32 bits: serials 7 and 3 give 0x0000000300000007 in either
    // order.
    t.key = (static_cast<std::uint64_t>(lo.serial()) << 32) | hi.serial();
    t.sensor = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    t.velocityLo = VelocityOf(lo);
    t.velocityHi = VelocityOf(hi);
    // Box2D computes no manifold for sensors, so normal, points and count keep their defaults.
    if (t.sensor) return t;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const b2Manifold* m = contact.GetManifold();
    const glm::vec2 normalAB = physmath::ToGlm(wm.normal);
    // Box2D's world normal runs from fixture A to fixture B, so it is turned round when B became
    // lo.
    t.normal = swap ? -normalAB : normalAB;
    t.pointCount = std::min(m->pointCount, 2);
    for (int i = 0; i < t.pointCount; ++i) {
        ContactPoint2D& p = t.points[static_cast<std::size_t>(i)];
        p.point = physmath::ToGlm(wm.points[i]);
        p.separation = wm.separations[i];
        // The impulses are read after the step, when the manifold holds what the solver applied.
        p.normalImpulse = m->points[i].normalImpulse;
        p.tangentImpulse = m->points[i].tangentImpulse;
    }
    return t;
}

void ContactTracker::Collect(b2World& world) {
    current_.clear();
    std::uint32_t order = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The world's list also has contacts whose bounding boxes merely overlap, hence the
        // touching test.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (!a || !b || !a->alive() || !b->alive()) continue;
        Touch t = Describe(*c, *a, *b);
        // std::sort isn't stable, so this number is what keeps contacts with equal keys in the
        // world's order.
        t.order = order++;
        current_.push_back(t);
    }
    // Several Box2D contacts (chain edges, child shapes) make one pair: the first in the world's order speaks for it.
    std::sort(current_.begin(), current_.end(),
              [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
    current_.erase(
        std::unique(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
        current_.end());

    // Merge walk over two lists sorted by unique key. With previous keys 1 and 3 and current keys
    // 2 and 3 it queues exit 1, enter 2, stay 3. Both lists must stay sorted for this to hold.
    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            // An ended pair has no current touch, so its exit carries the last known one with the
            // points removed.
            Touch gone = previous_[i++];
            gone.pointCount = 0;
            queued_.push_back({Kind::Exit, gone});
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            queued_.push_back({Kind::Enter, current_[j++]});
        } else {
            // A pair that turned from trigger to solid (or back) ends as one and begins as the other.
            if (previous_[i].sensor != current_[j].sensor) {
                Touch gone = previous_[i];
                gone.pointCount = 0;
                queued_.push_back({Kind::Exit, gone});
                queued_.push_back({Kind::Enter, current_[j]});
            } else {
                queued_.push_back({Kind::Stay, current_[j]});
            }
            ++i;
            ++j;
        }
    }
    // The current list becomes the baseline for the next step; the old buffer is cleared and
    // reused by the next Collect.
    previous_.swap(current_);
}

// A reused slot carries a new serial, so a stale side fails here and doesn't match the newcomer.
bool ContactTracker::Valid(const Side& side) const { return physics_.ColliderAt(side.slot, side.serial) != nullptr; }

void ContactTracker::Deliver() {
    delivering_.clear();
    delivering_.swap(queued_);
    for (const Event& e : delivering_) {
        DeliverTo(e, true);
        DeliverTo(e, false);
    }
    delivering_.clear();
}

// Exits are gathered in a local list and the pairs leave previous_ before a handler runs, because
// a handler may disable another collider and so come back into this method. Pairs removed here
// produce no second exit in the next Collect.
void ContactTracker::EndPairsOf(const Collider2D& collider, bool deliver) {
    std::vector<Event> ended;
    auto involves = [&](const Touch& t) {
        return (t.lo.slot == collider.slot() && t.lo.serial == collider.serial()) ||
               (t.hi.slot == collider.slot() && t.hi.serial == collider.serial());
    };
    for (const Touch& t : previous_)
        if (involves(t)) {
            Touch gone = t;
            gone.pointCount = 0;
            ended.push_back({Kind::Exit, gone});
        }
    if (ended.empty()) return;
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
    if (!deliver) return;
    for (const Event& e : ended) {
        DeliverTo(e, true);
        DeliverTo(e, false);
    }
}

void ContactTracker::DeliverTo(const Event& event, bool toLo) {
    const Side& selfSide = toLo ? event.touch.lo : event.touch.hi;
    const Side& otherSide = toLo ? event.touch.hi : event.touch.lo;
    Collider2D* self = physics_.ColliderAt(selfSide.slot, selfSide.serial);
    Collider2D* other = physics_.ColliderAt(otherSide.slot, otherSide.serial);
    if (!self || !other) return;
    // A collider that left during this delivery already had its exit.
    if (event.kind != Kind::Exit && (!self->alive() || !other->alive() || !self->isBuilt() || !other->isBuilt()))
        return;

    Rigidbody2D* ownBody = self->attachedRigidbody();
    // By the time of an exit the collider may already be detached from its body, so the hierarchy
    // is searched for the one to notify.
    if (!ownBody && event.kind == Kind::Exit) ownBody = self->gameObject().GetComponentInParent<Rigidbody2D>();

    Collision2D collision;
    // Stays null for sensor pairs, which is how CallComponents picks the trigger handlers.
    const Collision2D* solid = nullptr;
    if (!event.touch.sensor) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        const glm::vec2 vSelf = toLo ? event.touch.velocityLo : event.touch.velocityHi;
        const glm::vec2 vOther = toLo ? event.touch.velocityHi : event.touch.velocityLo;
        // Velocity of the other as seen from the receiver: self at (1, 0) and other at (-2, 0)
        // give (-3, 0).
        collision.relativeVelocity = vOther - vSelf;
        collision.contactCount = event.touch.pointCount;
        // The stored normal runs from lo to hi; the receiver wants it pointing at itself.
        const glm::vec2 normal = toLo ? -event.touch.normal : event.touch.normal;
        // Describe leaves the normal of each point unset; it is filled in here per receiver. A
        // stored (0, 1) reaches lo as (0, -1) and hi as (0, 1). Exits have no points and skip the
        // loop.
        for (int i = 0; i < event.touch.pointCount; ++i) {
            collision.contacts[static_cast<std::size_t>(i)] = event.touch.points[static_cast<std::size_t>(i)];
            collision.contacts[static_cast<std::size_t>(i)].normal = normal;
        }
        solid = &collision;
    }
    GameObject* bodyObject = ownBody ? &ownBody->gameObject() : nullptr;
    CallComponents(self->gameObject(), event.kind, *other, solid, selfSide, otherSide);
    // A body on a parent object hears the event too, but only once when body and collider share an
    // object. The sides are checked again because the first round of handlers may have freed one.
    if (bodyObject && bodyObject != &self->gameObject() && Valid(selfSide) && Valid(otherSide))
        CallComponents(*bodyObject, event.kind, *other, solid, selfSide, otherSide);
}

void ContactTracker::CallComponents(GameObject& receiver, Kind kind, Collider2D& other, const Collision2D* collision,
                                    const Side& selfSide, const Side& otherSide) {
    const auto& components = receiver.components();
    // Walks by index and reads the size each round, as a handler may add components to the
    // receiver.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->alive()) continue;
        if (collision) {
            switch (kind) {
            case Kind::Enter: c->OnCollisionEnter2D(*collision); break;
            case Kind::Stay: c->OnCollisionStay2D(*collision); break;
            case Kind::Exit: c->OnCollisionExit2D(*collision); break;
            }
        } else {
            switch (kind) {
            case Kind::Enter: c->OnTriggerEnter2D(other); break;
            case Kind::Stay: c->OnTriggerStay2D(other); break;
            case Kind::Exit: c->OnTriggerExit2D(other); break;
            }
        }
        // A handler may have freed either collider, and with it the receiver.
        if (!Valid(selfSide) || !Valid(otherSide)) return;
    }
}

} // namespace engine

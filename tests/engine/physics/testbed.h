/*
 * Gives each physics test its own engine and scene, and turns contact callbacks into plain values
 * that can be compared later. A test places objects with the fixture's helpers, attaches a log to
 * the ones it watches, then advances time in fixed steps. Callbacks raised on a logged object are
 * copied into events as names and numbers, so they can be read after the contact itself is over.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainLoopCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

// One contact callback as a receiver saw it.
struct ContactEvent {
    std::string kind; // "enter", "stay", "exit"; triggers "trigger-enter" ...
    std::string other;
    std::string own; // the receiver's own collider (solid contacts)
    // Stays zero for triggers and for solid events that carry no contact points.
    glm::vec2 normal{0.0f};
    glm::vec2 relativeVelocity{0.0f};
    int contactCount = 0;
    // The physics step count read while the callback runs, so events from different objects can be
    // put in order.
    std::int64_t step = 0;
};

// Records every contact callback of its object.
class ContactLog : public engine::Component {
public:
    std::vector<ContactEvent> events;
    // Optional. It runs after the event is appended, so a handler already finds it at
    // events.back().
    std::function<void(const ContactEvent&)> onEvent;

    // Matches the whole string: counting "enter" leaves out "trigger-enter".
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind ? 1 : 0;
        return n;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.kind);
        return out;
    }

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Solid("enter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Solid("stay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Solid("exit", c); }
    void OnTriggerEnter2D(engine::Collider2D& c) override { Trigger("trigger-enter", c); }
    void OnTriggerStay2D(engine::Collider2D& c) override { Trigger("trigger-stay", c); }
    void OnTriggerExit2D(engine::Collider2D& c) override { Trigger("trigger-exit", c); }

private:
    // The collision is seen from the receiver's side, so otherCollider fills own, while c.name()
    // fills other.
    void Solid(const char* kind, const engine::Collision2D& c) {
        ContactEvent e{kind,
                       c.name(),
                       c.otherCollider->name(),
                       {},
                       c.relativeVelocity,
                       c.contactCount,
                       scene().physics().stepCount()};
        // GetContact(0) needs at least one contact. Where there are several, just the first normal
        // is kept.
        if (c.contactCount > 0) e.normal = c.GetContact(0).normal;
        Record(e);
    }
    void Trigger(const char* kind, engine::Collider2D& other) {
        Record({kind, other.name(), "", {}, {}, 0, scene().physics().stepCount()});
    }
    void Record(const ContactEvent& e) {
        events.push_back(e);
        if (onEvent) onEvent(e);
    }
};

// A scene with helpers to place terrain, boxes and balls.
class PhysicsTestbed : public ::testing::Test {
public:
    engine::Engine engine;
    // These references are bound from engine when the fixture is built, so engine must stay
    // declared above them.
    engine::Scene& scene = engine.scene();
    engine::Physics2D& physics = scene.physics();

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.FixedStep();
    }

    // Each inner vector is one closed loop of points. The object has no Rigidbody2D and its
    // position is left at the default.
    engine::GameObject* Terrain(const std::string& name, std::vector<std::vector<glm::vec2>> loops, int layer = 0) {
        engine::GameObject* o = scene.CreateObject(name);
        o->layer = layer;
        o->AddComponent<engine::ChainLoopCollider2D>()->SetLoops(std::move(loops));
        return o;
    }
    // A flat-topped slab from x0 to x1 with its top at y.
    engine::GameObject* Ground(float y = 0.0f, float x0 = -20.0f, float x1 = 20.0f, int layer = 0) {
        // Corners run counter-clockwise from the bottom left. The defaults give (-20, -4), (20,
        // -4), (20, 0), (-20, 0), a slab 4 units thick.
        return Terrain("Ground", {{{x0, y - 4.0f}, {x1, y - 4.0f}, {x1, y}, {x0, y}}}, layer);
    }
    // The object is put in place before the body and collider are added. The body is returned,
    // since tests mostly act on that.
    engine::Rigidbody2D* Box(const std::string& name, glm::vec2 at, glm::vec2 size = {1.0f, 1.0f}, int layer = 0) {
        engine::GameObject* o = scene.CreateObject(name);
        o->layer = layer;
        o->transform().setLocalPosition({at.x, at.y, 0.0f});
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::BoxCollider2D>()->setSize(size);
        return rb;
    }
    engine::Rigidbody2D* Ball(const std::string& name, glm::vec2 at, float radius = 0.5f, int layer = 0) {
        engine::GameObject* o = scene.CreateObject(name);
        o->layer = layer;
        o->transform().setLocalPosition({at.x, at.y, 0.0f});
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->setRadius(radius);
        return rb;
    }
    // Has no Rigidbody2D, unlike Box, so the game object is returned instead.
    engine::GameObject* StaticBox(const std::string& name, glm::vec2 at, glm::vec2 size, bool trigger = false) {
        engine::GameObject* o = scene.CreateObject(name);
        o->transform().setLocalPosition({at.x, at.y, 0.0f});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return o;
    }
    // Attach the log before stepping; callbacks from earlier steps are not in it.
    static ContactLog* Log(engine::GameObject& o) { return o.AddComponent<ContactLog>(); }
};

} // namespace physicstest

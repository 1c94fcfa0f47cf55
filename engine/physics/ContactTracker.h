#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/ContactPoint2D.h"

class b2Contact;
class b2World;

namespace engine {

class Collider2D;
struct Collision2D;
class GameObject;
class Physics2D;

// Derives enter, stay and exit from the pairs of colliders touching after
// each step, compared with the step before. Working on collider pairs rather
// than on Box2D contacts keeps events true when fixtures are rebuilt, a body
// switches type or a contact is remade within one step; a collider that went
// (destroyed, disabled) simply is no longer in the set and gets its exit.
class ContactTracker {
public:
    explicit ContactTracker(Physics2D& physics) : physics_(physics) {}

    // Compares the world's touching contacts with the last step's and queues the events.
    void Collect(b2World& world);
    // Calls the queued handlers. Handlers may change the world.
    void Deliver();
    // The collider leaves the world (disabled, destroyed): its pairs end now,
    // with their exit delivered at once when `deliver`, while it still exists.
    void EndPairsOf(const Collider2D& collider, bool deliver);

private:
    enum class Kind { Enter, Stay, Exit };
    struct Side {
        std::uint32_t slot = 0;
        std::uint32_t serial = 0;
    };
    struct Touch {
        std::uint64_t key = 0; // serials of both colliders, lower first
        std::uint32_t order = 0;
        Side lo, hi;
        bool sensor = false;
        glm::vec2 normal{0.0f}; // from lo towards hi
        glm::vec2 velocityLo{0.0f}, velocityHi{0.0f};
        std::array<ContactPoint2D, 2> points{};
        int pointCount = 0;
    };
    struct Event {
        Kind kind;
        Touch touch;
    };
    static Touch Describe(b2Contact& contact, Collider2D& a, Collider2D& b);
    void DeliverTo(const Event& event, bool toLo);
    // Runs the handler on each live component of `receiver`; stops when either collider goes.
    void CallComponents(GameObject& receiver, Kind kind, Collider2D& other, const Collision2D* collision,
                        const Side& selfSide, const Side& otherSide);
    bool Valid(const Side& side) const;

    Physics2D& physics_;
    std::vector<Touch> previous_;
    std::vector<Touch> current_;
    std::vector<Event> queued_;
    std::vector<Event> delivering_;
};

} // namespace engine

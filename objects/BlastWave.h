#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class BombScript;

// How one blast reaches one object. The distance counts depth as well, as
// props stand at different depths; the push lies in the play plane.
struct BlastWave {
    // d: from the bomb to the object.
    float distance = 0.0f;
    // u: unit vector away from the bomb, zero for an object on the bomb.
    glm::vec2 away{0.0f};
    // R: the bomb's blast radius at its size.
    float reach = 0.0f;
    float bombScale = 1.0f;

    static BlastWave Between(const BombScript& bomb, const glm::vec3& object);

    // Inside the hole the blast cuts (2R): rock breaks, miners die, bombs chain.
    bool InHole() const { return distance < 2.0f * reach; }
    // The push at this distance, as for any prop: it stops growing inside R,
    // so an object at the bomb's feet is not flung without limit.
    glm::vec2 Impulse() const;
};

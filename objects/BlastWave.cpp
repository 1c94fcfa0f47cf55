/*
 * Measures how a bomb's blast meets an object and turns that into a push that weakens with
 * distance.
 */
#include "objects/BlastWave.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GameGlobals.h"
#include "objects/BombScript.h"

namespace {
constexpr float kTiny = 0.00001f;
}

BlastWave BlastWave::Between(const BombScript& bomb, const glm::vec3& object) {
    BlastWave wave;
    const glm::vec3 delta = object - bomb.transform().position();
    wave.distance = glm::length(delta);
    // Divided by the full distance, depth included: a delta of (3, 0, 4) gives (0.6, 0), so depth
    // weakens the push.
    wave.away = wave.distance <= kTiny ? glm::vec2(0.0f) : glm::vec2(delta.x, delta.y) / wave.distance;
    wave.reach = bomb.BlastReach();
    wave.bombScale = bomb.scale;
    return wave;
}

glm::vec2 BlastWave::Impulse() const {
    const float e = std::max(distance, reach);
    if (e <= kTiny) return glm::vec2(0.0f);
    return GameGlobals::bombForce * bombScale * away / e;
}

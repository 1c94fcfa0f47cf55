/*
 * Judges a hit from one contact's relative velocity, its normal and the other object's name, and
 * keeps no state between calls.
 */
#include "objects/BombImpact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kDefaultThreshold = 30.0f;
// The share of the speed that counts never drops below this, however flat the hit.
constexpr float kMinHeadOn = 0.25f;

constexpr std::array<std::pair<std::string_view, float>, 5> kThresholds{{
    {"GoldStone", 12.0f},
    {"BreakableRock", 12.0f},
    {"Bomb", 12.0f},
    {"StoneBall", 20.0f},
    {"RockPoly", 30.0f},
}};

} // namespace

float BombImpact::Threshold(std::string_view otherName) {
    for (const auto& [name, threshold] : kThresholds)
        if (name == otherName) return threshold;
    return kDefaultThreshold;
}

bool BombImpact::Explodes(glm::vec2 relativeVelocity, glm::vec2 normal, std::string_view otherName) {
    const float speed = glm::length(relativeVelocity);
    const glm::vec2 direction = speed <= kTiny ? glm::vec2(0.0f) : relativeVelocity / speed;
    const float headOn = std::max(std::fabs(glm::dot(direction, normal)), kMinHeadOn);
    // A GoldStone struck at 60 degrees to the normal has a head-on share of 0.5, so the speed must
    // exceed 12 / 0.5 = 24. With no velocity the test is 0 > 48, which fails.
    return speed > Threshold(otherName) / headOn;
}

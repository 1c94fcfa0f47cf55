/*
 * Holds the miner's force, jump, damage and probing arithmetic as functions of their arguments,
 * with no state kept between calls. The physics step hands in measured values and applies the
 * results itself. ClassifyJump's result feeds JumpForce, and HitImpact's result is what
 * ImpactKills judges.
 */
#include "miners/MinerPhysicsRules.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/GameGlobals.h"

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;

glm::vec2 Unit(glm::vec2 v) {
    const float len = glm::length(v);
    return len <= 0.00001f ? glm::vec2(0.0f) : v / len;
}
} // namespace

// The force follows the slope and shrinks as speed grows: on flat ground it is 10 at v = s and 20
// at half of s. Below a tenth of s a fixed 30 replaces the division by v, which would blow up near
// standstill.
glm::vec2 MinerPhysicsRules::DriveForce(float dirX, float a, float v, float s, bool steepTurn, bool onMovable) {
    const float ca = std::cos(a * kDegToRad);
    const float sa = std::sin(a * kDegToRad);
    if (v < 0.1f * s) return {dirX * ca * 30.0f, dirX * sa * 30.0f};
    // Positive uphill, negative downhill. At -1 the drive is zero, and below that it brakes, which
    // a miner slower than s is spared.
    float c = dirX * sa * 2.9f;
    if (c < -1.0f && v < s) c = -1.0f;
    if (steepTurn) c = -2.0f;
    // Softens the downhill cut on a movable prop: a steep turn's -2 becomes -0.6, so d is 4 and
    // still drives forward instead of -10.
    if (onMovable && c < 0.0f) c *= 0.3f;
    const float d = (c + 1.0f) * 10.0f;
    return {s * dirX * ca * d / v, s * dirX * sa * d / v};
}

// The nearest landing picks the jump. A ray without a hit passes 0, which fails the comparisons,
// so one missing distance is enough to give the long jump.
MinerPhysicsRules::Jump MinerPhysicsRules::ClassifyJump(float headRoom, float d1, float d2, float d3,
                                                        bool floatingStoneBall) {
    Jump j;
    // A low ceiling scales the upward strength down: head room 1.06 gives 4.5. At 0.5 or less the
    // defaults stay.
    if (headRoom < 2.12f && headRoom > 0.5f) {
        j.v = headRoom * 9.0f / 2.12f;
        j.h = 2.5f;
    }
    if (d1 < d2 - 0.3f && d1 < d3 - 0.3f && d1 > 0.0f) {
        j.kind = "short jump";
        j.h *= 0.2f;
        j.v *= 0.9f;
        j.velocityScale = 0.6f;
    } else if (d2 < d1 && d2 < d3 && d2 > 0.0f) {
        j.kind = "medium jump";
        j.h *= 0.55f;
        j.v *= 1.1f;
        j.velocityScale = 0.8f;
    } else {
        j.kind = "long jump";
        if (floatingStoneBall) j.v = 13.0f;
    }
    return j;
}

glm::vec2 MinerPhysicsRules::JumpForce(const Jump& jump, glm::vec2 forward, float dt) {
    return glm::vec2(0.0f, 1.0f) * (jump.v / dt) + forward * (jump.h / dt);
}

glm::vec2 MinerPhysicsRules::HitImpact(glm::vec2 obstacleVelocity, float mass, glm::vec2 relativeVelocity,
                                       glm::vec2 obstacleToMiner, bool floating) {
    const float k = mass * 0.5f + 1.0f;
    const glm::vec2 p = obstacleVelocity * k * 0.75f + relativeVelocity * 0.25f;
    // Full strength while the push points within 60 degrees of the miner, fading to 0 at 90
    // degrees and beyond.
    const float f = std::clamp(2.0f * glm::dot(Unit(obstacleToMiner), Unit(p)), 0.0f, 1.0f);
    glm::vec2 impact{p.x * f * 0.5f, p.y * f};
    if (floating) impact *= 0.25f;
    return impact;
}

bool MinerPhysicsRules::ImpactKills(glm::vec2 impact, bool touchedByFoot) {
    return !touchedByFoot && glm::length(impact) > 25.0f;
}

glm::vec2 MinerPhysicsRules::BombForce(glm::vec2 bombPos, glm::vec2 minerPos, float scale, float blastRadius) {
    const glm::vec2 delta = minerPos - bombPos;
    const float d = glm::length(delta);
    // With both centres on one spot there is no direction to push in, so no force results.
    if (d <= 0.00001f) return glm::vec2(0.0f);
    const glm::vec2 u = delta / d;
    const float clamped = std::max(d, std::max(blastRadius * scale, 0.00001f));
    return GameGlobals::bombForce * scale * u / clamped;
}

bool MinerPhysicsRules::BombKills(float distance, float scale, float blastRadius) {
    return distance < 2.0f * blastRadius * scale;
}

bool MinerPhysicsRules::BombKnocksOffLadder(float distance, float scale, float blastRadius) {
    return distance < 4.0f * blastRadius * scale;
}

// From dirX 1 the first two blocked probes give -1, then 1. The second sets checkBothSides, which
// stops further flips, while dirY keeps changing sign every second probe.
MinerPhysicsRules::IdleProbe MinerPhysicsRules::AfterBlockedProbe(IdleProbe p) {
    p.dirIndex += 1;
    if (p.idleTries == 0) {
        p.checkBothSides = false;
        p.dirX = -p.dirX;
    } else if (!p.checkBothSides) {
        p.dirX = -p.dirX;
    }
    p.dirY = ((p.dirIndex / 2) % 2 != 0) ? -0.5f : 0.5f;
    p.idleTries += 1;
    if (p.idleTries == 2) p.checkBothSides = true;
    return p;
}

bool MinerPhysicsRules::IdleSideBlocked(bool hit, float distance, bool hasBody) {
    if (!hit) return false;
    return distance < (hasBody ? 1.0f : 3.5f);
}

std::optional<float> MinerPhysicsRules::MinerSpeedFactor(float preference) {
    if (preference == 0.0f) return std::nullopt;
    if (std::isfinite(preference) && preference > 0.0f && preference <= 3.0f) return preference;
    return 1.0f;
}

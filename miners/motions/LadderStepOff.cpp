#include "miners/motions/LadderStepOff.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/SurfaceChecker.h"
#include "miners/rules/LadderMarkers.h"

namespace {
// A corner under the foot tips it back; only a level top holds it.
constexpr float kLevelNormal = 0.9f;
} // namespace

bool LadderStepOff::FloorUnderFoot(MinerScript& miner, float& floorY) {
    SurfaceChecker& probe = *miner.groundChecker;
    probe.Check();
    // A probe that starts inside the terrain has met a wall, not a floor.
    if (!probe.IsCollided() || probe.hit.distance <= 0.0f || probe.hit.normal.y < kLevelNormal) return false;
    const float above = miner.DistanceAboveFloor();
    if (above > kMaxDrop || above < -kMaxRise) return false;
    floorY = miner.Position().y - above;
    return true;
}

bool LadderStepOff::Needed(MinerScript& miner) {
    engine::GameObject* ladder = miner.ladder.get();
    // A played-back miner is put where it was recorded.
    if (!ladder || !miner.rigidBody || !miner.groundChecker || miner.climbDir < 0.0f || miner.isPlayingSolution)
        return false;
    if (miner.Position().y < LadderMarkers::Top(*ladder).y - 0.01f) return false;
    float floorY = 0.0f;
    return !FloorUnderFoot(miner, floorY);
}

engine::Routine LadderStepOff::Step(MinerScript& miner) {
    float stepped = 0.0f;
    while (stepped < kMaxStep && miner.rigidBody && miner.state == MinerState::stopClimbing) {
        const float speed = miner.walkSpeed * miner.walkingSpeedFactor;
        const float dx = std::min(kMaxStep - stepped, speed * engine::Time::fixedDeltaTime());
        const glm::vec2 p = miner.rigidBody->position();
        miner.rigidBody->setPosition({p.x + miner.dirX * dx, p.y});
        stepped += dx;
        float floorY = 0.0f;
        if (FloorUnderFoot(miner, floorY)) {
            miner.rigidBody->setPosition({p.x + miner.dirX * dx, std::max(p.y, floorY)});
            break;
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

#pragma once
#include <glm/vec3.hpp>

#include "miners/motions/BehaviourCoroutineBase.h"

// Steps the miner onto its ladder: onto the nearest point of the rungs,
// facing the ladder, and picks the way up or down by the nearer end.
class StartClimbCoroutine : public BehaviourCoroutineBase {
public:
    explicit StartClimbCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "StartClimbCoroutine") {}

    static constexpr float kDuration = 0.5f;

    // Where p lies along the ladder from bottom (0) to top (1).
    static float Along(glm::vec3 p, glm::vec3 bottom, glm::vec3 top);

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine StartClimb(MinerScript& miner);
};

/*
 * Declares the steps in which a miner chooses its way, such as turning, jumping and probing for
 * others, or dies. It works on a miner it holds by reference, so that miner must outlive it.
 */
#pragma once
#include <glm/vec2.hpp>

#include "engine/Routine.h"

class MinerScript;

// The miner's geometric decisions and its deaths.
class MinerDecisionController {
public:
    explicit MinerDecisionController(MinerScript& miner) : miner(miner) {}

    void Turn(float dir);
    void JumpIfPossibleOtherwiseTurnAround();
    bool ShouldJumpOverSmallHole();
    bool CheckIfAnotherMinerIsAheadOfMe(glm::vec2 dir, float dist);
    void CheckIfMinerWillExit();
    void StartDead();
    void StartBurning();

    float MonsterDisableTime = 2.0f;

private:
    static engine::Routine DisableMonster(MinerScript& miner, float seconds);
    MinerScript& miner;
};

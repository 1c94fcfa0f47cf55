#pragma once
#include <cstdint>
#include <string>

// What a miner is doing; solution records store the number.
enum class MinerState : std::int32_t {
    idle = 0,
    walking = 1,
    pushing = 2,
    turning = 3,
    jumping = 4,
    sliding = 5,
    falling = 6,
    crashing = 7,
    startClimbing = 8,
    climbing = 9,
    stopClimbing = 10,
    exiting = 11,
    dead = 12,
    waiting = 13,
    drilling = 14,
    picking = 15,
};

std::string MinerStateName(MinerState state);

/*
 * Numbers the kinds of timed motion from 0 without gaps, because the values index a name table and
 * drive a loop.
 */
#pragma once
#include <string>

// The miner's timed motions.
enum class BehaviourTypeCoroutine {
    TURN = 0,
    CELEBRATE = 1,
    EXIT = 2,
    START_CLIMB = 3,
    FINISH_CLIMB = 4,
    START_DRILLING = 5,
    START_PICKING = 6,
    BURN = 7,
};

inline constexpr int kBehaviourTypeCoroutineCount = 8;

std::string BehaviourTypeCoroutineName(BehaviourTypeCoroutine type);

#pragma once
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Routine.h"

class MinerScript;

// What the timed motions share: timed phases and small body moves.
class MotionPhase {
public:
    using Body = std::function<void(float elapsed)>;

    // Runs body(0) at once and body(elapsed) after every physics step while
    // elapsed < duration, timed by the game clock, so a motion ends at the
    // same step at any frame rate; the caller's final step follows.
    static engine::Routine Steps(float duration, Body body);

    // Roll eased a third of the way back to upright.
    static void StraightenRoll(MinerScript& miner);
    // Linear in x; in y eased in and arriving at half time.
    static glm::vec2 HopTo(glm::vec2 start, glm::vec2 end, float elapsed, float duration);
    static void SetDepth(MinerScript& miner, glm::vec3 localPosition);
    static void Stop(MinerScript& miner);
    static constexpr glm::vec3 kDepthAxis{0.0f, 0.0f, 1.0f};
};

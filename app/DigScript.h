#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "level/runtime/HeadlessLevelRun.h"
#include "engine/Input.h"

namespace engine {
class Engine;
}

// Plays finger strokes given in world units as touches of the window run,
// one touch per frame, once the level is built and shown: each stroke goes
// down at its first point, moves through the others and lifts at the last.
class DigScript {
public:
    // Longest move of one frame, in world units, so a stroke cuts a smooth line.
    static constexpr float maxStep = 2.0f;
    // Moves of one stroke segment at most, whatever its length.
    static constexpr int maxParts = 4096;
    // Frames the shown level settles before the first touch.
    static constexpr int settleFrames = 3;

    explicit DigScript(const std::vector<DigStroke>& strokes);

    // Replaces this frame's touches with the script's next one, when due.
    void Feed(engine::Engine& engine);
    bool done() const { return next_ >= steps_.size(); }

private:
    struct Step {
        glm::vec2 world{0.0f};
        engine::TouchPhase phase = engine::TouchPhase::Began;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int readyFrames_ = 0;
    std::optional<glm::vec2> lastScreen_;
};

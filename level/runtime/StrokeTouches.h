#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Input.h"

class ScreenMapping;

// One finger stroke in world units.
using DigStroke = std::vector<glm::vec2>;

// Finger strokes as the touches a finger makes: each stroke goes down at its
// first point, moves through the others in steps short enough for a smooth
// cut and lifts at its last point.
class StrokeTouches {
public:
    // Longest move of one touch, in world units.
    static constexpr float maxStep = 2.0f;
    // Moves of one stroke segment at most, whatever its length.
    static constexpr int maxParts = 4096;

    struct Sample {
        glm::vec2 world{0.0f};
        engine::TouchPhase phase = engine::TouchPhase::Began;
    };

    explicit StrokeTouches(const std::vector<DigStroke>& strokes);
    const std::vector<Sample>& samples() const { return samples_; }

    // The samples from `first` on as screen touches of finger 1, each with
    // its move since the one before.
    std::vector<engine::Touch> ToScreen(const ScreenMapping& mapping, std::size_t first = 0,
                                        std::size_t count = static_cast<std::size_t>(-1)) const;

private:
    std::vector<Sample> samples_;
};

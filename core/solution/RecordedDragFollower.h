#pragma once
#include <glm/vec2.hpp>

class SolutionCursor;
class TerrainCutter;

// Cuts along the recorded finger path instead of the finger's own: the
// terrain ends up as it was when the solution was recorded.
class RecordedDragFollower {
public:
    // A finger this far from the recorded path stops following it.
    static constexpr float maxDistance = 3.0f;
    static constexpr int maxSegmentsPerTouch = 10;

    // Whether a finger at `pos` is close enough to the next point to follow the path.
    static bool IsNear(const SolutionCursor& cursor, glm::vec2 pos);
    // Returns whether the last cut removed sand (the hand's "Pressed").
    static bool Follow(SolutionCursor& cursor, TerrainCutter& cutter, glm::vec2 pos, bool automatic);
};

/*
 * Advances the cursor's drag index along the recorded points and cuts the segments between them,
 * using the finger's position only to decide how far to go. An automatic playback cuts just the
 * current segment and leaves the index alone.
 */
#include "core/solution/RecordedDragFollower.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GameGlobals.h"
#include "core/solution/SolutionCursor.h"
#include "core/terrain/TerrainCutter.h"

bool RecordedDragFollower::IsNear(const SolutionCursor& cursor, glm::vec2 pos) {
    const auto& drags = cursor.dragList();
    const int index = cursor.solutionDragIndex;
    if (index < 0 || index >= static_cast<int>(drags.size())) return false;
    return glm::distance(drags[static_cast<std::size_t>(index)].ToVector2(), pos) < maxDistance;
}

bool RecordedDragFollower::Follow(SolutionCursor& cursor, TerrainCutter& cutter, glm::vec2 pos, bool automatic) {
    const auto& drags = cursor.dragList();
    const int count = static_cast<int>(drags.size());
    // A reference into the cursor, so progress lasts from one touch to the next.
    int& index = cursor.solutionDragIndex;
    if (index < 0 || index >= count) return false;
    const glm::vec2 start = drags[static_cast<std::size_t>(index)].ToVector2();
    bool pressed = false;
    for (int i = 0; i < maxSegmentsPerTouch && index < count; ++i) {
        const glm::vec2 a = drags[static_cast<std::size_t>(index)].ToVector2();
        // The last point forms a segment of no length; passing it brings the index to count, which
        // completes the drag.
        const glm::vec2 b = index + 1 < count ? drags[static_cast<std::size_t>(index) + 1].ToVector2() : a;
        if (automatic) {
            // The automatic driver moves the index; cutting the same segment
            // again would remove nothing more.
            return cutter.CutRoundedLine(a, b, GameGlobals::cutRadius, true);
        }
        // Both the way from the first point and the gap to the finger are limited. With points one
        // unit apart from (4,0) and the finger at (5,0), three segments are cut and the index
        // stops at (7,0), 3 units from the start.
        const float c = std::max(glm::distance(a, start), glm::distance(b, pos));
        if (c >= maxDistance) break;
        ++index;
        pressed = cutter.CutRoundedLine(a, b, GameGlobals::cutRadius, i < 2);
    }
    return pressed;
}

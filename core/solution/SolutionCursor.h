#pragma once
#include <optional>
#include <vector>

#include "core/solution/Solution.h"

// Where a playback stands in its solution: the section, its next frame and
// its next finger-path point.
class SolutionCursor {
public:
    std::optional<Solution> playing;
    int solutionSectionIndex = 0;
    int solutionPlaybackIndex = 0;
    int solutionDragIndex = 0;

    // Starts over at section 0 of `solution`.
    void Begin(Solution solution);
    void Clear();
    // Moves to the next section; false after the last one.
    bool NextSection();

    bool HasSection() const;
    bool IsLastSection() const;
    int SectionCount() const;
    // Empty lists when there is no current section.
    const std::vector<SolutionPlaybackFrame>& playbackFrames() const;
    const std::vector<DragPos>& dragList() const;
    bool FramesLeft() const { return solutionPlaybackIndex < static_cast<int>(playbackFrames().size()); }
    bool DragComplete() const { return solutionDragIndex >= static_cast<int>(dragList().size()); }
};

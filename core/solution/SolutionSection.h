#pragma once
#include <vector>

#include "core/solution/DragPos.h"
#include "core/solution/SolutionPlaybackFrame.h"

// The frames recorded while no finger was down, then the path of the next touch.
class SolutionSection {
public:
    std::vector<SolutionPlaybackFrame> playbackFrames;
    std::vector<DragPos> dragList;

    bool operator==(const SolutionSection&) const = default;
};

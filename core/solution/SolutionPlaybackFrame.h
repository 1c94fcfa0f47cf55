#pragma once
#include <vector>

#include "core/solution/SolutionPlayback.h"

// The entries of one physics step, or a single event entry.
class SolutionPlaybackFrame {
public:
    std::vector<SolutionPlayback> pList;

    bool operator==(const SolutionPlaybackFrame&) const = default;
};

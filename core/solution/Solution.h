#pragma once
#include <vector>

#include "core/solution/SolutionSection.h"

// A recording of one successful play of a level.
class Solution {
public:
    std::vector<SolutionSection> sectionList;

    bool operator==(const Solution&) const = default;
};

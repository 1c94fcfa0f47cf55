#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "core/solution/DragPos.h"

// Where the dots of a shown finger path go: the path resampled every 0.1
// units, then thinned to an even spacing of 2 to 3 units that divides the
// path's length.
class DottedPath {
public:
    static std::vector<glm::vec2> KeptPoints(const std::vector<DragPos>& dragList);
    // Dots at least one unit apart, the first measured from the origin.
    static std::vector<glm::vec2> Dots(const std::vector<glm::vec2>& kept);
};

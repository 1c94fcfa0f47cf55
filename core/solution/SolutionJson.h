#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/solution/Solution.h"

// The JSON text of a solution: compact, keys in field order, every int
// (enumerations included) as a JSON integer.
class SolutionJson {
public:
    static std::string ToJson(const Solution& solution);
    // Keys may come in any order; unknown keys are ignored and a missing (or
    // null) key leaves its field at 0 or its list empty. A text that does not
    // parse, or a value of the wrong type or outside the int range, is logged
    // and gives no solution.
    static std::optional<Solution> FromJson(std::string_view text);
};

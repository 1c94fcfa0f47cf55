#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/solution/Solution.h"

// Reads a stored solution text in either of its forms, and writes the
// compressed form that the store and the uploads keep.
class SolutionCodec {
public:
    // A text starting with "{" is plain JSON, the empty text is no solution,
    // anything else is the compressed form. Every failure is logged.
    static std::optional<Solution> DecodeSolutionFromJsonString(std::string_view text);
    // The empty text when the solution is too large to store.
    static std::string EncodeCompressed(const Solution& solution);
};

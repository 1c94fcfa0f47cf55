#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (the "+" and "/" alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Whitespace between groups is skipped, as stored texts may have been
    // wrapped; any other character outside the alphabet, a length that is not
    // a whole number of groups or misplaced padding gives none.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

/*
 * Parses dotted version numbers into a list of integers that compare from left to right, so 1.2
 * sorts before 1.2.0.
 */
#include "store/AppVersion.h"

#include <charconv>

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Rejects empty parts, trailing characters, overflow and negatives, so "1..2", "1.2b" and
        // "1.-2" all fail.
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || value < 0) return std::nullopt;
        version.numbers_.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (version.numbers_.size() < 2 || version.numbers_.size() > 4) return std::nullopt;
    return version;
}

// Only the exact text "1.0" is read as 1.0.5; "1.0.0" is parsed as written.
std::optional<AppVersion> AppVersion::ParseAppVersionForStage(std::string_view text) {
    return Parse(text == "1.0" ? std::string_view("1.0.5") : text);
}

std::strong_ordering AppVersion::operator<=>(const AppVersion& other) const {
    // Lexicographic with a shorter prefix first is exactly "missing is lower".
    return numbers_ <=> other.numbers_;
}

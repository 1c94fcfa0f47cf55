/*
 * Turns text into numbers and flags: blanks are trimmed, std::from_chars reads the rest, and a
 * partial match or an out-of-range value gives nullopt. Floating-point types pass a finiteness
 * check as well.
 */
#include "core/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// The casts matter because std::isspace is undefined for negative char values, which non-ASCII
// bytes can be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1); // from_chars takes no '+'
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end rejects trailing characters: "12px" stops at the 'p' and gives
    // nullopt, not 12.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseFinite(std::string_view text) {
    auto value = Parse<T>(text);
    // from_chars accepts "inf" and "nan", so they are filtered out here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Only `a` is lowered, so `b` must already be in lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

} // namespace

std::optional<int> NumberText::ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<long long> NumberText::ParseLong(std::string_view text) { return Parse<long long>(text); }

std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseFinite<float>(text); }

std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseFinite<double>(text); }

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

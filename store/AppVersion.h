#pragma once
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

// A dotted version of two to four whole numbers. Numbers compare from the
// left; a missing number is lower than any present one, so 1.2 < 1.2.0.
class AppVersion {
public:
    static std::optional<AppVersion> Parse(std::string_view text);
    // The stage rule: an app version of exactly "1.0" counts as 1.0.5.
    static std::optional<AppVersion> ParseAppVersionForStage(std::string_view text);

    std::strong_ordering operator<=>(const AppVersion& other) const;
    bool operator==(const AppVersion& other) const = default;

private:
    std::vector<int> numbers_;
};

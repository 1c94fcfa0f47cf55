#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Dates in both files and in the sync marks: "yyyy-MM-dd HH:mm:ss".
class DbDate {
public:
    using Clock = std::chrono::system_clock;

    static constexpr std::string_view kNeverSynced = "2019-01-01 00:00:00";

    // The text read as a UTC time; nothing when it is not in the form.
    static std::optional<Clock::time_point> ParseUtc(std::string_view text);
    static std::string FormatUtc(Clock::time_point time);
    static std::string FormatLocal(Clock::time_point time);
    // "yyyy-MM-dd" of the local day.
    static std::string LocalDay(Clock::time_point time);
};

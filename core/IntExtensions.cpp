/*
 * Formats a remaining time as a clock text, or as a local calendar date once it is too long for
 * the clock form.
 */
#include "core/IntExtensions.h"

#include <chrono>
#include <ctime>

std::string IntExtensions::ToTwoDigits(int n) { return (n <= 9 ? "0" : "") + std::to_string(n); }

std::string IntExtensions::ToTimeLeft(long long seconds) {
    if (seconds <= MaxClockSeconds) {
        const auto s = static_cast<int>(seconds);
        // Hours do not wrap at 24: 90061 seconds give "25:01:01".
        return ToTwoDigits(s / 3600) + ":" + ToTwoDigits(s / 60 % 60) + ":" + ToTwoDigits(s % 60);
    }
    const std::time_t at =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%x", &local);
    return std::string(buffer, n);
}

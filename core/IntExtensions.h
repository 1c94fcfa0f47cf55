#pragma once
#include <string>

// Number texts of the countdown labels.
class IntExtensions {
public:
    // n with a leading "0" when n <= 9 (so -5 gives "0-5").
    static std::string ToTwoDigits(int n);
    // "hh:mm:ss" up to 73:59:59; beyond, the local date that many seconds from now.
    static std::string ToTimeLeft(long long seconds);
    static constexpr long long MaxClockSeconds = 266399;
};

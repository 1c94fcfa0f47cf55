/*
 * Scales floats to integer hundredths and back; the NaN and range checks come before the cast,
 * which is undefined for such values.
 */
#include "core/solution/Hundredths.h"

#include <cmath>
#include <limits>

std::int32_t Hundredths::FromFloat(float value) {
    const float scaled = value * 100.0f;
    if (std::isnan(scaled)) {
        return 0;
    }
    // 2^31 is exactly representable as a float; INT32_MAX is not.
    constexpr float limit = 2147483648.0f;
    if (scaled >= limit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // -2^31 itself fits an int32, so this test is strict where the upper one is not.
    if (scaled < -limit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(scaled);
}

float Hundredths::ToFloat(std::int32_t value) { return static_cast<float>(value) * 0.01f; }

#pragma once
#include <cstdint>

// Recorded positions and angles are stored as integer hundredths.
class Hundredths {
public:
    // value × 100 in single precision, truncated toward zero. A NaN gives 0 and
    // values beyond the int range saturate, so a runaway object cannot cause
    // undefined behaviour in the recorder.
    static std::int32_t FromFloat(float value);
    // value × 0.01 in single precision.
    static float ToFloat(std::int32_t value);
};

#pragma once
#include <cmath>

// |a - b| in degrees, the short way round.
inline float TurnBetween(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return std::fabs(d);
}

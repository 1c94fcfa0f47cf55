#pragma once
#include <glm/vec2.hpp>

// 2D angle and vector helpers; angles in degrees.
class GJMath {
public:
    static constexpr float PI = 3.1415927f;

    static float Sin(float degrees);
    static float Cos(float degrees);
    // Direction of (x, y) in [0, 360); with `fromUp` the angle 90 - a instead.
    static float GetAngle(float x, float y, bool fromUp = false);
    // Into (-180, 180].
    static float FixAngle(float angle);
    // Where value lies between start and end, clamped to [0, 1]; 1 for an empty interval.
    static float ProgressInIntervall(float value, float start, float end);
    // Turned by +90 degrees as a single-precision rotation (a tiny residue remains).
    static glm::vec2 Perpendicular(const glm::vec2& v);
    // Mirror of v about a normal of any length; a near-zero normal leaves v unchanged.
    static glm::vec2 ReflectVector2(const glm::vec2& v, const glm::vec2& normal);
};

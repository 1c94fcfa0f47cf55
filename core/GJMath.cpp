/*
 * Angle helpers that work in degrees and convert around the standard functions, plus vector
 * helpers; Perpendicular goes through the same Sin and Cos.
 */
#include "core/GJMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegToRad = GJMath::PI / 180.0f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kMinNormalLength = 0.00001f;

} // namespace

float GJMath::Sin(float degrees) { return std::sin(degrees * kDegToRad); }

float GJMath::Cos(float degrees) { return std::cos(degrees * kDegToRad); }

float GJMath::GetAngle(float x, float y, bool fromUp) {
    float a;
    if (x == 0.0f) {
        // The zero vector also gets 270.
        a = y > 0.0f ? 90.0f : 270.0f;
    } else {
        // atan covers only -90 to 90, so the left half gains 180 and the lower right 360: (-1, 1)
        // gives -45, then 135.
        a = std::atan(y / x) * kRadToDeg;
        if (x < 0.0f)
            a += 180.0f;
        else if (y < 0.0f)
            a += 360.0f;
    }
    return fromUp ? 90.0f - a : a;
}

float GJMath::FixAngle(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle <= -180.0f) angle += 360.0f;
    return angle;
}

float GJMath::ProgressInIntervall(float value, float start, float end) {
    // Avoids dividing by zero; a reversed interval still works, as 4 from 10 to 0 gives 0.6.
    if (start == end) return 1.0f;
    return std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

glm::vec2 GJMath::Perpendicular(const glm::vec2& v) {
    const float c = Cos(90.0f);
    const float s = Sin(90.0f);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec2 GJMath::ReflectVector2(const glm::vec2& v, const glm::vec2& normal) {
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    if (length <= kMinNormalLength) return v;
    const glm::vec2 n = normal / length;
    const float dot = v.x * n.x + v.y * n.y;
    return v - 2.0f * dot * n;
}

/*
 * Each tween turns elapsed time into a fraction, bends it with one of the curves and blends start
 * towards end by the result. The curves all give 0 at 0 and 1 at 1, so a tween begins and ends on
 * its given values, up to rounding. LinearTween takes its fraction from Clamped and the others
 * from Progress, so every curve but Linear can meet fractions outside 0 to 1.
 */
#include "core/GJLerp.h"

#include <algorithm>

namespace {

float Linear(float t) { return t; }
float InQuad(float t) { return t * t; }
// Halfway gives 0.75. The parabola peaks at 1, so a fraction past 1 falls back: 2 gives 0 again.
float OutQuad(float t) { return -t * (t - 2.0f); }
float InCubic(float t) { return t * t * t; }

float OutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

// Two parabolas meet at 0.5 when t is 0.5. For t = 0.75, u is 1.5 and the result 0.875.
float InOut(float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * u * u;
    return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float InOutCubic(float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * u * u * u;
    // Moves the second half to run from -1 to 0, so it joins the first at 0.5: t = 0.75 gives v =
    // -0.5 and 0.9375.
    const float v = u - 2.0f;
    return 0.5f * (v * v * v + 2.0f);
}

// Four arcs of one parabola; k is 2.75 squared, so the first reaches 1 at t = 1 / 2.75. The later
// ones dip to 0.75, 0.9375 and 0.984375 and return to 1. At t = 0.5 the second arc gives 0.765625.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}

template <class V>
V Interpolate(const V& start, const V& end, float f) {
    return start + (end - start) * f;
}

// A tween without duration is already finished, rather than NaN or infinite.
float Progress(float elapsed, float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; }

// The duration is tested first because std::clamp is undefined when its upper bound is below its
// lower one.
float Clamped(float elapsed, float duration) {
    return duration > 0.0f ? std::clamp(elapsed, 0.0f, duration) / duration : 1.0f;
}

} // namespace

float GJLerp::LinearTween(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, Linear(Clamped(elapsed, duration)));
}
glm::vec3 GJLerp::LinearTween(const glm::vec3& s, const glm::vec3& e, float elapsed, float duration) {
    return Interpolate(s, e, Linear(Clamped(elapsed, duration)));
}
GJLerp::Color GJLerp::LinearTween(const Color& s, const Color& e, float elapsed, float duration) {
    return Interpolate(s, e, Linear(Clamped(elapsed, duration)));
}

float GJLerp::EaseInQuad(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, InQuad(Progress(elapsed, duration)));
}
glm::vec3 GJLerp::EaseInQuad(const glm::vec3& s, const glm::vec3& e, float elapsed, float duration) {
    return Interpolate(s, e, InQuad(Progress(elapsed, duration)));
}

float GJLerp::EaseOutQuad(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, OutQuad(Progress(elapsed, duration)));
}

float GJLerp::EaseInOut(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, InOut(Progress(elapsed, duration)));
}
GJLerp::Color GJLerp::EaseInOut(const Color& s, const Color& e, float elapsed, float duration) {
    return Interpolate(s, e, InOut(Progress(elapsed, duration)));
}

float GJLerp::EaseInCubic(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, InCubic(Progress(elapsed, duration)));
}
glm::vec3 GJLerp::EaseInCubic(const glm::vec3& s, const glm::vec3& e, float elapsed, float duration) {
    return Interpolate(s, e, InCubic(Progress(elapsed, duration)));
}
GJLerp::Color GJLerp::EaseInCubic(const Color& s, const Color& e, float elapsed, float duration) {
    Color out = Interpolate(s, e, InCubic(Progress(elapsed, duration)));
    // Interpolate has blended all four channels, so the start's alpha is put back.
    out.a = s.a;
    return out;
}

float GJLerp::EaseOutCubic(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, OutCubic(Progress(elapsed, duration)));
}
glm::vec3 GJLerp::EaseOutCubic(const glm::vec3& s, const glm::vec3& e, float elapsed, float duration) {
    return Interpolate(s, e, OutCubic(Progress(elapsed, duration)));
}

float GJLerp::EaseInOutCubic(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, InOutCubic(Progress(elapsed, duration)));
}
GJLerp::Color GJLerp::EaseInOutCubic(const Color& s, const Color& e, float elapsed, float duration) {
    return Interpolate(s, e, InOutCubic(Progress(elapsed, duration)));
}

float GJLerp::EaseOutBounce(float s, float e, float elapsed, float duration) {
    return Interpolate(s, e, OutBounce(Progress(elapsed, duration)));
}

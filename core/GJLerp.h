#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Easing curves: start + (end - start) * f(elapsed / duration), per component.
// Only LinearTween clamps the elapsed time; callers of the others clamp where
// they need to; a duration of 0 or less reads as finished. The float forms match the tween engine's ease signature
// float(float start, float end, float elapsed, float duration).
// Colours are four-channel vectors (r, g, b, a).
class GJLerp {
public:
    using Color = glm::vec4;
    // Picks the float overload for the tween engine: GJLerp::Ease{&GJLerp::EaseOutBounce}.
    using Ease = float (*)(float, float, float, float);

    static float LinearTween(float start, float end, float elapsed, float duration);
    static glm::vec3 LinearTween(const glm::vec3& start, const glm::vec3& end, float elapsed, float duration);
    static Color LinearTween(const Color& start, const Color& end, float elapsed, float duration);

    static float EaseInQuad(float start, float end, float elapsed, float duration);
    static glm::vec3 EaseInQuad(const glm::vec3& start, const glm::vec3& end, float elapsed, float duration);

    static float EaseOutQuad(float start, float end, float elapsed, float duration);

    static float EaseInOut(float start, float end, float elapsed, float duration);
    static Color EaseInOut(const Color& start, const Color& end, float elapsed, float duration);

    static float EaseInCubic(float start, float end, float elapsed, float duration);
    static glm::vec3 EaseInCubic(const glm::vec3& start, const glm::vec3& end, float elapsed, float duration);
    // Red, green and blue follow the curve; alpha stays the start's.
    static Color EaseInCubic(const Color& start, const Color& end, float elapsed, float duration);

    static float EaseOutCubic(float start, float end, float elapsed, float duration);
    static glm::vec3 EaseOutCubic(const glm::vec3& start, const glm::vec3& end, float elapsed, float duration);

    static float EaseInOutCubic(float start, float end, float elapsed, float duration);
    static Color EaseInOutCubic(const Color& start, const Color& end, float elapsed, float duration);

    static float EaseOutBounce(float start, float end, float elapsed, float duration);
};

#pragma once
#include <functional>

namespace engine {

// An easing curve: the value between start and end after `elapsed` of
// `duration` seconds. The game's easing library supplies the curves.
using EaseFunction = std::function<float(float start, float end, float elapsed, float duration)>;

inline float EaseLinear(float start, float end, float elapsed, float duration) {
    if (duration <= 0.0f) return end;
    return start + (end - start) * (elapsed / duration);
}

} // namespace engine

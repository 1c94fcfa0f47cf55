/*
 * Flattens strokes into one list of world-space samples, then converts any window of that list
 * into screen touches on request. Each stroke that has points adds one Began, its Moved samples
 * and one Ended.
 */
#include "level/runtime/StrokeTouches.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/camera/ScreenMapping.h"

StrokeTouches::StrokeTouches(const std::vector<DigStroke>& strokes) {
    for (const DigStroke& stroke : strokes) {
        if (stroke.empty()) continue;
        samples_.push_back({stroke.front(), engine::TouchPhase::Began});
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const glm::vec2 from = stroke[i - 1], to = stroke[i];
            // Strokes come bounded from the parser; the count is checked before it converts anyway.
            const float steps = std::ceil(glm::distance(from, to) / maxStep);
            // A distance of 5 gives ceil(2.5) = 3 parts; two equal points still give one move. The
            // limit is applied while the value is a float, because casting one too large for an
            // int is undefined.
            const int parts = steps > 1.0f ? static_cast<int>(std::min(steps, static_cast<float>(maxParts))) : 1;
            for (int k = 1; k <= parts; ++k)
                samples_.push_back({from + (to - from) * (static_cast<float>(k) / static_cast<float>(parts)),
                                    engine::TouchPhase::Moved});
        }
        // Lifting does not cut, so it follows the last move.
        samples_.push_back({stroke.back(), engine::TouchPhase::Ended});
    }
}

std::vector<engine::Touch> StrokeTouches::ToScreen(const ScreenMapping& mapping, std::size_t first,
                                                   std::size_t count) const {
    std::vector<engine::Touch> touches;
    // Count is cut to the list size before the addition, so the default maximum cannot wrap
    // around.
    const std::size_t end = std::min(samples_.size(), first + std::min(count, samples_.size()));
    for (std::size_t i = first; i < end; ++i) {
        const Sample& s = samples_[i];
        engine::Touch touch;
        touch.fingerId = 1;
        touch.position = mapping.WorldToScreen(s.world);
        // The delta looks back even past `first`, so successive windows join up; a Began gets zero
        // because the sample before it belongs to another stroke.
        const bool began = s.phase == engine::TouchPhase::Began;
        touch.deltaPosition =
            began || i == 0 ? glm::vec2(0.0f) : touch.position - mapping.WorldToScreen(samples_[i - 1].world);
        touch.phase = s.phase;
        touches.push_back(touch);
    }
    return touches;
}

/*
 * Thins a dragged path into spaced dots in two passes. KeptPoints fills the path with closely
 * spaced points and keeps those far enough apart, with a spacing taken from the path's length.
 * Dots then drops points within 1 of the last dot.
 */
#include "core/solution/DottedPath.h"

#include <cmath>

#include <glm/geometric.hpp>

std::vector<glm::vec2> DottedPath::KeptPoints(const std::vector<DragPos>& dragList) {
    if (dragList.empty()) return {};
    std::vector<glm::vec2> resampled{dragList.front().ToVector2()};
    glm::vec2 b = resampled.front();
    float sum = 0.0f;
    for (const DragPos& drag : dragList) {
        const glm::vec2 c = drag.ToVector2();
        const float length = glm::distance(c, b);
        // Tiny moves are skipped without moving b, so they add up until they pass 0.01.
        if (length <= 0.01f) continue;
        const glm::vec2 u = (c - b) / length;
        // A stretch of 2.5 gets 19 points, at 0.1 to 1.9, and then its end; one shorter than 1
        // gets only its end.
        const int steps = static_cast<int>(std::floor(length)) * 10 - 1;
        for (int k = 1; k <= steps; ++k) resampled.push_back(b + u * (0.1f * static_cast<float>(k)));
        resampled.push_back(c);
        sum += length;
        b = c;
    }
    // The length's remainder over 2 is halved and added to 2, so the spacing runs from 2 to just
    // under 3: a length of 7 gives 2.5.
    const float spacing = (sum - 2.0f * std::floor(sum / 2.0f)) / 2.0f + 2.0f;
    std::vector<glm::vec2> kept{resampled.front()};
    for (const glm::vec2& p : resampled)
        if (glm::distance(p, kept.back()) > spacing) kept.push_back(p);
    // The path's end is kept however close it lies to the point before.
    kept.push_back(dragList.back().ToVector2());
    return kept;
}

std::vector<glm::vec2> DottedPath::Dots(const std::vector<glm::vec2>& kept) {
    std::vector<glm::vec2> dots;
    glm::vec2 last{0.0f};
    for (const glm::vec2& p : kept) {
        if (glm::distance(p, last) <= 1.0f) continue;
        dots.push_back(p);
        last = p;
    }
    return dots;
}

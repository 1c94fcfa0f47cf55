/*
 * Draws small pictures from shape tests and hands them out as sprites. Each picture is a function
 * that gives the colour of a point, so shapes are layered by the order of the tests: the first
 * that matches is in front. Load looks a path up among the finished sprites, then among the known
 * pictures, and paints a texture only when the path is first asked for. Finished sprites stay in a
 * static map for the rest of the run.
 */
#include "screens/widgets/Illustrations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace {

using Paint = std::function<glm::vec4(glm::vec2 p)>; // p in texels, y up

// Zero alpha marks a point that a shape does not cover; Coins relies on it to try the next coin.
constexpr glm::vec4 kClear{0.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.18f, 1.0f};
constexpr glm::vec4 kGoldRim{0.72f, 0.46f, 0.06f, 1.0f};
constexpr glm::vec4 kSand{0.86f, 0.66f, 0.38f, 1.0f};
constexpr glm::vec4 kWood{0.55f, 0.33f, 0.16f, 1.0f};
constexpr glm::vec4 kSteel{0.7f, 0.74f, 0.78f, 1.0f};
constexpr glm::vec4 kGreen{0.3f, 0.72f, 0.2f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

bool InCircle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) <= r; }

// Builds ten corners 36 degrees apart, starting straight up, with the odd ones at 0.45 of the
// outer radius, then tests the point against that outline.
bool InStar(glm::vec2 p, glm::vec2 c, float outer) {
    std::array<glm::vec2, 10> corners;
    for (int i = 0; i < 10; ++i) {
        const float a = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float r = i % 2 == 0 ? outer : outer * 0.45f;
        corners[static_cast<std::size_t>(i)] = c + r * glm::vec2(std::cos(a), std::sin(a));
    }
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i], b = corners[j];
        // Each edge crossed to the right of the point flips the result, so an odd number means
        // inside. The uneven comparison skips level edges, which would divide by zero, and counts
        // a corner shared by two edges correctly.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Inside the band of width `w` along the segment a-b.
bool OnSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float w) {
    const glm::vec2 ab = b - a;
    // The clamp holds the nearest point on the segment, which rounds off both ends. The points a
    // and b must differ, or the division is by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab)) <= w * 0.5f;
}

glm::vec4 Coin(glm::vec2 p, glm::vec2 c, float r) {
    if (!InCircle(p, c, r)) return kClear;
    // With radius 62, gold reaches about 48 texels from the centre and the rim fills the rest.
    return InCircle(p, c, r * 0.78f) ? kGold : kGoldRim;
}

glm::vec4 Coins(glm::vec2 p) {
    // The coins overlap, and the first in the list covers the others, so the top one lies in
    // front.
    for (const glm::vec2 c : {glm::vec2(128, 170), glm::vec2(80, 90), glm::vec2(176, 90)})
        if (const glm::vec4 coin = Coin(p, c, 62.0f); coin.a > 0.0f) return coin;
    return kClear;
}

glm::vec4 Stars(glm::vec2 p) {
    // Two stars share a centre; the area between the outer radii 116 and 84 becomes the rim.
    if (InStar(p, {128, 120}, 116.0f)) return InStar(p, {128, 120}, 84.0f) ? kGold : kGoldRim;
    return kClear;
}

// A sand heap with a pickaxe in it and a star over it: build your own caves.
glm::vec4 LevelMaker(glm::vec2 p) {
    if (InStar(p, {400, 190}, 52.0f)) return kGold;
    if (OnSegment(p, {150, 40}, {300, 210}, 22.0f)) return kWood;
    // The circle is cut out of the steel band and gives its lower side a curve.
    if (OnSegment(p, {240, 230}, {350, 150}, 30.0f) && !InCircle(p, {300, 140}, 55.0f)) return kSteel;
    // A bell curve 110 texels high at x = 230, falling to about 40 at x = 80 and x = 380.
    const float heap = 110.0f * std::exp(-std::pow((p.x - 230.0f) / 150.0f, 2.0f));
    if (p.y <= heap) return kSand;
    return kClear;
}

glm::vec4 Update(glm::vec2 p) {
    if (!InCircle(p, {128, 128}, 120.0f)) return kClear;
    const bool shaft = std::abs(p.x - 128.0f) < 26.0f && p.y > 50.0f && p.y < 150.0f;
    // The half-width shrinks from 77 at y = 140 to nothing at y = 210. The shaft runs on to y =
    // 150, so no gap shows between the two.
    const bool head = p.y >= 140.0f && p.y < 210.0f && std::abs(p.x - 128.0f) < (210.0f - p.y) * 1.1f;
    return shaft || head ? kWhite : kGreen;
}

struct Picture {
    int width, height;
    Paint paint;
};

const std::map<std::string, Picture>& Pictures() {
    static const std::map<std::string, Picture> pictures = {
        {"Illustrations/LevelMaker", {512, 256, LevelMaker}},
        {"Illustrations/Coins", {256, 256, Coins}},
        {"Illustrations/Stars", {256, 256, Stars}},
        {"Illustrations/Update", {256, 256, Update}},
    };
    return pictures;
}

} // namespace

bool Illustrations::IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    // Dots and slashes fail the test, so "Level_3" passes and "../x" is refused at its first
    // character.
    for (const char c : name) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<engine::ui::Sprite> Illustrations::Load(const std::string& path) {
    static std::map<std::string, engine::ui::Sprite> made;
    if (const auto found = made.find(path); found != made.end()) return found->second;
    const auto picture = Pictures().find(path);
    // An unknown path is not stored; the caller gets no sprite and has to cope without one.
    if (picture == Pictures().end()) return std::nullopt;
    const Picture& pic = picture->second;
    const glm::vec2 size(static_cast<float>(pic.width), static_cast<float>(pic.height));
    auto texture = engine::Texture::Painted(pic.width, pic.height, path,
                                            // Texture rows run from the top; the pictures are drawn with y up.
                                            [paint = pic.paint, size](float u, float v) {
                                                // For a picture 256 texels high, v = 0.25 is a
                                                // quarter down from the top and becomes y = 192.
                                                return paint({u * size.x, (1.0f - v) * size.y});
                                            });
    // Without repeating, sampling at an edge does not bring in colour from the opposite side.
    texture->repeat = false;
    engine::ui::Sprite sprite{texture, glm::vec4(0.0f), 1.0f};
    made.emplace(path, sprite);
    return sprite;
}

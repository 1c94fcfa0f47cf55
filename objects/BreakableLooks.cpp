#include "objects/BreakableLooks.h"

#include <cmath>
#include <cstdint>

#include <glm/common.hpp>

#include "engine/render/Texture.h"

namespace {

constexpr int kSize = 64;

// A fixed hash, so the looks are the same on every run.
float Noise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Distance from (x, y) to the segment a-b, in pixels.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

struct Segment {
    glm::vec2 a, b;
};

// A branching crack from the middle towards the edges.
constexpr Segment kCracks[] = {
    {{32, 30}, {18, 12}}, {{18, 12}, {6, 8}},   {{32, 30}, {50, 22}}, {{50, 22}, {60, 10}},
    {{32, 30}, {36, 50}}, {{36, 50}, {28, 62}}, {{36, 50}, {54, 56}}, {{18, 12}, {14, 28}},
};

float CrackShade(glm::vec2 p) {
    float nearest = 1e9f;
    for (const Segment& s : kCracks) nearest = std::min(nearest, ToSegment(p, s.a, s.b));
    return glm::clamp(1.4f - nearest, 0.0f, 1.0f);
}

std::shared_ptr<engine::Texture> MakeIce() {
    // Painted when first drawn, as every procedural texture.
    return engine::Texture::PaintedByPixel(kSize, kSize, "Ice", [](int x, int y) {
        const glm::vec4 deep{0.55f, 0.80f, 0.95f, 1.0f};
        const glm::vec4 frost{0.93f, 0.98f, 1.0f, 1.0f};
        const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
        // Diagonal sheen bands and a soft grain.
        const float band = 0.5f + 0.5f * std::sin((p.x + p.y) * 0.18f);
        const float shine = band * band * band;
        const float grain = 0.08f * Noise(x, y, 7u);
        glm::vec4 c = glm::mix(deep, frost, glm::clamp(0.25f + 0.6f * shine + grain, 0.0f, 1.0f));
        c = glm::mix(c, glm::vec4(1.0f), 0.8f * CrackShade(p));
        c.a = 1.0f;
        return c;
    });
}

std::shared_ptr<engine::Texture> MakeCracks() {
    return engine::Texture::PaintedByPixel(kSize, kSize, "Cracks", [](int x, int y) {
        const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
        // A chiselled rim so the block's edges show against the cave's rock.
        const float rim = std::min(std::min(p.x, p.y), std::min(kSize - 1 - p.x, kSize - 1 - p.y));
        const float edge = glm::clamp(2.5f - rim, 0.0f, 1.0f);
        const float dark = std::max(CrackShade(p), edge);
        return glm::vec4(0.12f, 0.10f, 0.09f, 0.85f * dark);
    });
}

// The same cracks on a round face: a dark outline and a pale upper-left sheen
// lift a stone off the cave's rock behind it; outside the round nothing shows.
std::shared_ptr<engine::Texture> MakeStoneCracks() {
    return engine::Texture::PaintedByPixel(kSize, kSize, "StoneCracks", [](int x, int y) {
        const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
        const glm::vec2 centre(0.5f * (kSize - 1));
        const float radius = 0.5f * kSize - 1.0f;
        const float r = glm::length(p - centre);
        if (r > radius) return glm::vec4(0.0f);
        const float outline = glm::clamp(3.5f - (radius - r), 0.0f, 1.0f);
        const float dark = std::max(CrackShade(p), outline);
        if (dark > 0.0f) return glm::vec4(0.12f, 0.10f, 0.09f, 0.9f * dark);
        // Texture rows run upwards: the sheen sits towards small x and large y.
        const float sheen =
            glm::clamp(1.0f - glm::length(p - centre - glm::vec2(-0.3f, 0.3f) * radius) / (0.55f * radius), 0.0f, 1.0f);
        return glm::vec4(1.0f, 1.0f, 0.95f, 0.45f * sheen);
    });
}

} // namespace

std::shared_ptr<engine::Texture> BreakableLooks::Ice() {
    static const std::shared_ptr<engine::Texture> ice = MakeIce();
    return ice;
}

std::shared_ptr<engine::Texture> BreakableLooks::Cracks() {
    static const std::shared_ptr<engine::Texture> cracks = MakeCracks();
    return cracks;
}

std::shared_ptr<engine::Texture> BreakableLooks::StoneCracks() {
    static const std::shared_ptr<engine::Texture> cracks = MakeStoneCracks();
    return cracks;
}

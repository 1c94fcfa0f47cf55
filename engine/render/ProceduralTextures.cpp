/*
 * Turns value noise into square textures that tile. Each factory seeds its noise, puts it in a
 * function from (u, v) to a colour and gives that to Paint, which returns before any pixel exists.
 * The height functions are shared between a pattern and its height map, so the two line up only
 * while they use the same seed and the same height code.
 */
#include "engine/render/ProceduralTextures.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/ValueNoise.h"

namespace engine {
namespace {

// Painted the first time the pixels are needed (never with the null
// renderer), after the caller has returned: shaders capture by value.
std::shared_ptr<Texture> Paint(int size, std::string name, Texture::Painter shade) {
    return Texture::Painted(size, size, std::move(name), std::move(shade));
}

glm::vec4 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return glm::vec4(a + (b - a) * t, 1.0f); }

// Rock's colour and its bump map both come from this height, so a change here moves the two
// together. The scale on u and v equals the third argument in each Fractal call, 6 with 6 and 4
// with 4; change them as a pair.
float RockHeight(const ValueNoise& noise, float u, float v) {
    const float blotch = noise.Fractal(u * 6.0f, v * 6.0f, 6, 4);
    // Ridged noise: thin dark lines where the noise crosses its middle.
    const float ridge = 1.0f - std::fabs(noise.Fractal(u * 4.0f, v * 4.0f, 4, 3) * 2.0f - 1.0f);
    // The ridge is 1 where the noise is 0.5 and the high power keeps only its crest: noise 0.55
    // gives ridge 0.9 and crack 0.28, while ridge 0.8 gives just 0.07.
    const float crack = std::pow(ridge, 12.0f);
    return glm::clamp(blotch - crack * 0.45f, 0.0f, 1.0f);
}

} // namespace

std::shared_ptr<Texture> ProceduralTextures::Sand(int size) {
    const ValueNoise noise(0x5a4d1u);
    return Paint(size, "SandA", [noise](float u, float v) {
        const float dunes = noise.Fractal(u * 4.0f, v * 4.0f, 4, 3);
        const float grain = noise.Fractal(u * 128.0f, v * 128.0f, 128, 2);
        // Dunes and grain both at 0.5 give 0.3 + 0.25 - 0.1 = 0.45, near the middle of the two
        // sand colours.
        const float t = glm::clamp(dunes * 0.6f + grain * 0.5f - 0.1f, 0.0f, 1.0f);
        return Mix({0.72f, 0.55f, 0.32f}, {0.95f, 0.82f, 0.56f}, t);
    });
}

std::shared_ptr<Texture> ProceduralTextures::Rock(int size) {
    const ValueNoise noise(0x20c4u);
    return Paint(size, "Rock", [noise](float u, float v) {
        const float h = RockHeight(noise, u, v);
        // Specks go into the colour only; RockBump leaves them out, so its relief stays smoother.
        const float speck = noise.Sample(u * 64.0f, v * 64.0f, 64) * 0.15f;
        return Mix({0.22f, 0.20f, 0.21f}, {0.58f, 0.55f, 0.52f}, glm::clamp(h + speck, 0.0f, 1.0f));
    });
}

std::shared_ptr<Texture> ProceduralTextures::RockBump(int size) {
    // Must stay the seed used in Rock, or the bumps no longer follow the painted cracks.
    const ValueNoise noise(0x20c4u);
    return Paint(size, "RockBump", [noise](float u, float v) {
        const float h = RockHeight(noise, u, v);
        return glm::vec4(h, h, h, 1.0f);
    });
}

std::shared_ptr<Texture> ProceduralTextures::Background(int size) {
    const ValueNoise noise(0xb6u);
    return Paint(size, "Background", [noise](float u, float v) {
        const float t = noise.Fractal(u * 3.0f, v * 3.0f, 3, 4);
        return Mix({0.10f, 0.07f, 0.06f}, {0.30f, 0.22f, 0.17f}, t);
    });
}

namespace {

glm::vec4 Grey(float t) { return glm::vec4(t, t, t, 1.0f); }

float LayerHeight(const ValueNoise& noise, float u, float v) {
    // Uneven beds that wander a little, broken by blotches.
    const float wobble = noise.Fractal(u * 2.0f, v * 2.0f, 2, 3) * 0.5f;
    // With u held at 0 the noise changes only along v, which makes level beds. The wobble then
    // bends them: 0.25 shifts a bed by a quarter of the texture's height.
    const float beds = noise.Fractal(0.0f, (v + wobble) * 8.0f, 8, 2);
    const float blotch = noise.Fractal(u * 8.0f, v * 8.0f, 8, 3);
    return glm::clamp(beds * 0.55f + blotch * 0.45f, 0.0f, 1.0f);
}

// Facets: the shade of the nearest of a few jittered points, edged dark.
// The points repeat across the edges so the texture tiles.
struct Facets {
    static constexpr int cells = 8;
    std::vector<glm::vec3> points; // x, y, shade

    // Makes 10 by 10 points: the 8 by 8 cells and a ring around them, so a pixel at the border
    // also finds neighbours beyond it.
    explicit Facets(const ValueNoise& noise) {
        for (int j = -1; j <= cells; ++j)
            for (int i = -1; i <= cells; ++i) {
                // The jitter and shade use the wrapped cell, so -1 reads as 7 and 8 as 0, while
                // the position below keeps the unwrapped one. Adding `cells` first keeps the
                // remainder from going negative.
                const float wi = static_cast<float>((i + cells) % cells), wj = static_cast<float>((j + cells) % cells);
                points.emplace_back((static_cast<float>(i) + noise.Sample(wi * 3.1f, wj * 1.7f, 64)) / cells,
                                    (static_cast<float>(j) + noise.Sample(wi * 1.3f + 7.0f, wj * 2.9f, 64)) / cells,
                                    noise.Sample(wi * 5.0f, wj * 5.0f, 64));
            }
    }
    float Height(float u, float v) const {
        float nearest = 9.0f, second = 9.0f, value = 0.0f;
        for (const glm::vec3& p : points) {
            const float d = std::hypot(u - p.x, v - p.y);
            if (d < nearest) {
                // The old nearest becomes the second before it is replaced; Height needs both
                // distances to find the edge.
                second = nearest;
                nearest = d;
                value = p.z;
            } else if (d < second) {
                second = d;
            }
        }
        // The two distances are equal on the border between facets, giving 0, and the edge reaches
        // 1 once they differ by 1/32, since 1/32 * 8 * 4 = 1.
        const float edge = glm::clamp((second - nearest) * cells * 4.0f, 0.0f, 1.0f);
        return glm::clamp((0.35f + value * 0.65f) * (0.55f + 0.45f * edge), 0.0f, 1.0f);
    }
};

} // namespace

std::shared_ptr<Texture> ProceduralTextures::SandLayers(int size) {
    const ValueNoise noise(0x51a7u);
    return Paint(size, "SandB", [=](float u, float v) {
        const float grain = noise.Fractal(u * 128.0f, v * 128.0f, 128, 2);
        return Grey(0.72f + LayerHeight(noise, u, v) * 0.2f + grain * 0.1f);
    });
}

std::shared_ptr<Texture> ProceduralTextures::SandPebbles(int size) {
    const ValueNoise noise(0x9eb1u);
    return Paint(size, "SandC", [=](float u, float v) {
        // Cubing leaves only the peaks as pebbles: 0.5 falls to 0.125, 0.9 only to 0.73.
        const float pebbles = std::pow(noise.Fractal(u * 24.0f, v * 24.0f, 24, 2), 3.0f);
        const float grain = noise.Fractal(u * 128.0f, v * 128.0f, 128, 2);
        // This may pass 1, as grain 0.5 and pebbles 0.73 give about 1.03; the texture clamps it
        // when the pixel is stored.
        return Grey(0.7f + grain * 0.15f + pebbles * 0.35f);
    });
}

std::shared_ptr<Texture> ProceduralTextures::RockLayers(int size, bool bump) {
    const ValueNoise noise(0x3b17u);
    return Paint(size, bump ? "RockBBump" : "RockB", [=](float u, float v) {
        const float h = LayerHeight(noise, u, v);
        // The height map keeps the full range, while the colour is squeezed into 0.35 to 0.9 so
        // that a tint still shows in the hollows.
        return bump ? Grey(h) : Grey(0.35f + h * 0.55f);
    });
}

std::shared_ptr<Texture> ProceduralTextures::RockCrystal(int size, bool bump) {
    // The points are made once here and copied into the painter; each pixel then searches all 100
    // of them.
    const Facets facets(ValueNoise(0xc7a1u));
    return Paint(size, bump ? "RockCBump" : "RockC", [=](float u, float v) {
        const float h = facets.Height(u, v);
        return bump ? Grey(h) : Grey(0.3f + h * 0.65f);
    });
}

} // namespace engine

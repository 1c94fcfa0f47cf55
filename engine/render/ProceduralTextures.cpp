#include "engine/render/ProceduralTextures.h"

#include <cmath>
#include <functional>

#include "engine/render/ValueNoise.h"

namespace engine {
namespace {

using Shader = std::function<glm::vec4(float u, float v)>;

std::shared_ptr<Texture> Paint(int size, std::string name, const Shader& shade) {
    auto texture = std::make_shared<Texture>(size, size, std::move(name));
    const int n = texture->width();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            texture->SetPixel(x, y, shade(static_cast<float>(x) / static_cast<float>(n),
                                          static_cast<float>(y) / static_cast<float>(n)));
    return texture;
}

glm::vec4 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return glm::vec4(a + (b - a) * t, 1.0f); }

float RockHeight(const ValueNoise& noise, float u, float v) {
    const float blotch = noise.Fractal(u * 6.0f, v * 6.0f, 6, 4);
    // Ridged noise: thin dark lines where the noise crosses its middle.
    const float ridge = 1.0f - std::fabs(noise.Fractal(u * 4.0f, v * 4.0f, 4, 3) * 2.0f - 1.0f);
    const float crack = std::pow(ridge, 12.0f);
    return glm::clamp(blotch - crack * 0.45f, 0.0f, 1.0f);
}

} // namespace

std::shared_ptr<Texture> ProceduralTextures::Sand(int size) {
    const ValueNoise noise(0x5a4d1u);
    return Paint(size, "SandA", [&](float u, float v) {
        const float dunes = noise.Fractal(u * 4.0f, v * 4.0f, 4, 3);
        const float grain = noise.Fractal(u * 128.0f, v * 128.0f, 128, 2);
        const float t = glm::clamp(dunes * 0.6f + grain * 0.5f - 0.1f, 0.0f, 1.0f);
        return Mix({0.72f, 0.55f, 0.32f}, {0.95f, 0.82f, 0.56f}, t);
    });
}

std::shared_ptr<Texture> ProceduralTextures::Rock(int size) {
    const ValueNoise noise(0x20c4u);
    return Paint(size, "Rock", [&](float u, float v) {
        const float h = RockHeight(noise, u, v);
        const float speck = noise.Sample(u * 64.0f, v * 64.0f, 64) * 0.15f;
        return Mix({0.22f, 0.20f, 0.21f}, {0.58f, 0.55f, 0.52f}, glm::clamp(h + speck, 0.0f, 1.0f));
    });
}

std::shared_ptr<Texture> ProceduralTextures::RockBump(int size) {
    const ValueNoise noise(0x20c4u);
    return Paint(size, "RockBump", [&](float u, float v) {
        const float h = RockHeight(noise, u, v);
        return glm::vec4(h, h, h, 1.0f);
    });
}

std::shared_ptr<Texture> ProceduralTextures::Background(int size) {
    const ValueNoise noise(0xb6u);
    return Paint(size, "Background", [&](float u, float v) {
        const float t = noise.Fractal(u * 3.0f, v * 3.0f, 3, 4);
        return Mix({0.10f, 0.07f, 0.06f}, {0.30f, 0.22f, 0.17f}, t);
    });
}

} // namespace engine

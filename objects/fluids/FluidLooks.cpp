/*
 * Paints the two fluid textures from sums of sine waves, turning each sum into a blend between
 * fixed colours. Each texture is a function-local static, painted on the first call and then
 * shared by all callers, so a change made to one shows wherever it is used.
 */
#include "objects/fluids/FluidLooks.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace {

constexpr float kTau = 6.2831853f;

// Sines that repeat across the tile, so the pattern tiles without seams.
float Ripple(float u, float v, float a, float b, float phase) { return std::sin(kTau * (a * u + b * v) + phase); }

} // namespace

std::shared_ptr<engine::Texture> FluidLooks::Water() {
    static const std::shared_ptr<engine::Texture> texture =
        engine::Texture::Painted(128, 128, "Water", [](float u, float v) {
            // The factors of u and v must stay whole numbers, or the tile's edges no longer match.
            // A sum of 0 gives the brightest blend, 0.9; from 1.2 either way it is 0.15.
            const float w = Ripple(u, v, 2, 1, 0.3f) + Ripple(u, v, -1, 3, 1.7f) + Ripple(u, v, 3, -2, 4.1f);
            // Thin bright lines where the waves cross: light playing under water.
            const float lines = std::pow(1.0f - std::min(std::fabs(w) / 1.2f, 1.0f), 6.0f);
            const glm::vec4 deep{0.10f, 0.38f, 0.85f, 1.0f};
            const glm::vec4 light{0.70f, 0.92f, 1.00f, 1.0f};
            return glm::mix(deep, light, 0.15f + 0.75f * lines);
        });
    return texture;
}

std::shared_ptr<engine::Texture> FluidLooks::Lava() {
    static const std::shared_ptr<engine::Texture> texture =
        engine::Texture::Painted(128, 128, "Lava", [](float u, float v) {
            const float w =
                Ripple(u, v, 1, 2, 0.5f) * 0.5f + Ripple(u, v, 3, -1, 2.2f) * 0.35f + Ripple(u, v, -2, 4, 5.0f) * 0.25f;
            // The weights add up to 1.1, so the raw value can reach -0.05 or 1.05.
            const float heat = glm::clamp(0.5f + 0.5f * w, 0.0f, 1.0f);
            const glm::vec4 crust{0.35f, 0.04f, 0.02f, 1.0f};
            const glm::vec4 hot{1.00f, 0.40f, 0.05f, 1.0f};
            const glm::vec4 white{1.00f, 0.90f, 0.35f, 1.0f};
            // Both ramps meet at hot when heat is 0.6; 0.3 is halfway from crust, 0.8 halfway to
            // white.
            const glm::vec4 c =
                heat < 0.6f ? glm::mix(crust, hot, heat / 0.6f) : glm::mix(hot, white, (heat - 0.6f) / 0.4f);
            return c;
        });
    return texture;
}

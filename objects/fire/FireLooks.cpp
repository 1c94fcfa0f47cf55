/*
 * Paints a flame texture in code and sets particle emitters up to use it, with area, rate and
 * particle size growing with the burning piece. The texture is painted on the first call and
 * shared by the emitters that Flames sets up.
 */
#include "objects/fire/FireLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

std::shared_ptr<engine::Texture> FireLooks::Flame() {
    static const std::shared_ptr<engine::Texture> texture =
        engine::Texture::Painted(32, 32, "Flame", [](float u, float v) {
            // A teardrop: rounder below, pointed above.
            const float x = (u - 0.5f) * 2.0f;
            const float y = (v - 0.45f) * 2.0f;
            // Stretching x above the centre narrows the shape there: at x = 0.5, y = 0.5 the
            // stretch is 1.4 and d about 0.86, against 0.71 at y = -0.5.
            const float stretch = y > 0.0f ? 1.0f + y * 0.8f : 1.0f;
            const float d = std::sqrt(x * x * stretch * stretch + y * y);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            return glm::vec4(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a));
        });
    return texture;
}

void FireLooks::Flames(engine::ParticleSystem& emitter, glm::vec2 size) {
    const float width = std::max(size.x, 0.5f);
    emitter.shapeSize = {width * 0.85f, std::max(size.y, 0.5f) * 0.6f};
    emitter.emissionRate = 22.0f * width + 16.0f;
    emitter.maxParticles = 600;
    // Tongues that climb two or three units: a burning prop reads as fire on a phone.
    emitter.startLifetime = 0.8f;
    emitter.startSpeed = 3.4f;
    emitter.direction = {0.0f, 1.0f, 0.0f};
    emitter.spreadAngle = 30.0f;
    emitter.gravity = {0.0f, 4.0f, 0.0f};
    emitter.startColor = {1.0f, 0.92f, 0.40f, 1.0f};
    emitter.endColor = {0.95f, 0.22f, 0.04f, 0.0f};
    // Pieces narrower than 2.6 units get 1.3, and those wider than 5.6 get 2.8.
    emitter.startSize = std::clamp(width * 0.5f, 1.3f, 2.8f);
    emitter.endSize = emitter.startSize * 0.4f;
    emitter.material().mainTexture = Flame();
}

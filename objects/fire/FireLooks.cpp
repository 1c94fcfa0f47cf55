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
    emitter.emissionRate = 14.0f * width + 10.0f;
    emitter.maxParticles = 400;
    emitter.startLifetime = 0.55f;
    emitter.startSpeed = 2.2f;
    emitter.direction = {0.0f, 1.0f, 0.0f};
    emitter.spreadAngle = 40.0f;
    emitter.gravity = {0.0f, 3.0f, 0.0f};
    emitter.startColor = {1.0f, 0.86f, 0.30f, 0.95f};
    emitter.endColor = {0.90f, 0.18f, 0.04f, 0.0f};
    emitter.startSize = std::clamp(width * 0.45f, 0.9f, 2.2f);
    emitter.endSize = emitter.startSize * 0.35f;
    emitter.material().mainTexture = Flame();
}

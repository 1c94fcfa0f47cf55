/*
 * Computes white shapes texel by texel and wraps them as sprites. Shape derives each texel's alpha
 * from its distance to a rounded square; each public call keeps its texture in a static local,
 * made on first use and shared by later calls.
 */
#include "engine/ui/UISprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "platform/Image.h"

namespace engine::ui {
namespace {

// White with an antialiased edge: alpha from the distance to the shape.
std::shared_ptr<const Texture> Shape(int size, float cornerRadius, const char* name) {
    platform::Image image(size, size);
    auto& px = image.pixels();
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside a rounded square of half-size `half - 1`.
            const float qx = std::abs(x + 0.5f - half) - (half - 1.0f - cornerRadius);
            const float qy = std::abs(y + 0.5f - half) - (half - 1.0f - cornerRadius);
            // Negative inside the shape: the first term measures past the corners, the second
            // covers the interior, and taking off the radius rounds the corner.
            const float outside =
                std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
            // The edge fades over one texel: alpha is 1 from half a texel inside, 0.5 on the edge
            // and 0 from half a texel outside.
            const float a = std::clamp(0.5f - outside, 0.0f, 1.0f);
            const std::size_t o =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            px[o] = px[o + 1] = px[o + 2] = 255;
            px[o + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    auto texture = Texture::FromImage(std::move(image), name);
    texture->repeat = false;
    return texture;
}

} // namespace

Sprite UISprites::RoundedRect(float radius) {
    constexpr int kSize = 64;
    constexpr float kCorner = 24.0f;
    static const std::shared_ptr<const Texture> texture = Shape(kSize, kCorner, "UI RoundedRect");
    // The border of 26 texels covers the 1 texel margin and the whole 24 texel corner, so no curve
    // is stretched. A radius of 36 gives 1.5 units per texel, and 24 * 1.5 is 36.
    return {texture, glm::vec4(kCorner + 2.0f), radius / kCorner};
}

Sprite UISprites::Circle() {
    // Half of 128 less the margin of 1 is 63, so the corners use up the sides and the square
    // becomes a circle.
    static const std::shared_ptr<const Texture> texture = Shape(128, 63.0f, "UI Circle");
    return {texture, glm::vec4(0.0f), 1.0f};
}

} // namespace engine::ui

#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

namespace platform {

// Backend resources are named by handles; 0 is "none".
using MeshHandle = std::uint32_t;
using TextureHandle = std::uint32_t;

// Vertex streams of a triangle mesh. Normals, UVs and colours are optional
// (empty) or one per position.
struct MeshData {
    std::span<const glm::vec3> positions;
    std::span<const glm::vec3> normals;
    std::span<const glm::vec2> uvs;
    std::span<const glm::vec4> colors;
    std::span<const std::uint32_t> indices;
};

// RGBA, 8 bits per channel, rows from the top: the top row is v = 1.
struct TextureData {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> rgba;
    bool repeat = true; // wrap, else clamp to edge
    bool smooth = true; // linear filter with mipmaps, else nearest
};

enum class BlendMode : std::uint8_t { Opaque, Alpha };

struct DrawCall {
    MeshHandle mesh = 0;
    TextureHandle texture = 0; // 0 draws plain white
    glm::mat4 model{1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    float greyscale = 0.0f; // 0 keeps the colours, 1 turns them grey
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    bool depthTest = true; // false: drawn over whatever is there (interface layers)
};

struct FrameSetup {
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec3 lightDirection{0.0f, 0.0f, 1.0f}; // the way the light travels, world space
    glm::vec3 lightColor{1.0f};
    glm::vec3 ambientColor{0.4f};
};

} // namespace platform

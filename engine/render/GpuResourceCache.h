#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "platform/RenderBackend.h"

namespace engine {

// Backend copies of meshes and textures, uploaded again when their version
// changes and freed once their owners are gone.
class GpuResourceCache {
public:
    explicit GpuResourceCache(platform::RenderBackend& backend) : backend_(backend) {}
    ~GpuResourceCache();
    GpuResourceCache(const GpuResourceCache&) = delete;
    GpuResourceCache& operator=(const GpuResourceCache&) = delete;

    // 0 for a mesh that cannot be drawn (logged once per version).
    platform::MeshHandle Mesh(const std::shared_ptr<const engine::Mesh>& mesh);
    platform::TextureHandle Texture(const std::shared_ptr<const engine::Texture>& texture);
    // Frees the copies of meshes and textures nobody holds any more.
    void Sweep();

    std::size_t meshCount() const { return meshes_.size(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct MeshEntry {
        std::weak_ptr<const engine::Mesh> owner;
        platform::MeshHandle handle = 0;
        std::uint64_t version = 0;
        bool valid = false;
    };
    struct TextureEntry {
        std::weak_ptr<const engine::Texture> owner;
        platform::TextureHandle handle = 0;
        std::uint64_t version = 0;
    };

    platform::RenderBackend& backend_;
    std::unordered_map<std::uint64_t, MeshEntry> meshes_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
};

} // namespace engine

/*
 * Maps mesh and texture ids to backend handles and touches the backend only when a version differs
 * from the one last seen. Entries hold weak references, so the cache keeps no resource alive;
 * Sweep() is what releases handles of expired owners during use. The backend is held by reference
 * and must outlive the cache, whose destructor still calls it.
 */
#include "engine/render/GpuResourceCache.h"

#include "platform/Log.h"

namespace engine {
namespace {

platform::MeshData View(const Mesh& m) { return {m.vertices(), m.normals(), m.uv(), m.colors(), m.triangles()}; }

platform::TextureData View(const Texture& t, bool withPixels) {
    // A backend that draws no textures gets the size and flags with an empty pixel span.
    return {t.width(), t.height(), withPixels ? t.image().pixels() : std::span<const std::uint8_t>{}, t.repeat,
            t.smooth};
}

} // namespace

GpuResourceCache::~GpuResourceCache() {
    for (auto& [id, e] : meshes_)
        if (e.handle) backend_.DestroyMesh(e.handle);
    for (auto& [id, e] : textures_)
        if (e.handle) backend_.DestroyTexture(e.handle);
}

platform::MeshHandle GpuResourceCache::Mesh(const std::shared_ptr<const engine::Mesh>& mesh) {
    if (!mesh) return 0;
    // Creates an entry at version 0 on first sight; meshes start at version 1, so a new one never
    // looks current.
    MeshEntry& e = meshes_[mesh->id()];
    if (e.version == mesh->version()) return e.valid ? e.handle : 0;
    e.owner = mesh;
    // Stored before validation, so a broken version is logged once and later calls return 0
    // quietly.
    e.version = mesh->version();
    if (const std::string problem = mesh->Validate(); !problem.empty()) {
        platform::Log::Error("render: mesh " + mesh->name + " is not drawn: " + problem);
        e.valid = false;
        return 0;
    }
    e.valid = true;
    if (e.handle)
        backend_.UpdateMesh(e.handle, View(*mesh));
    else
        e.handle = backend_.CreateMesh(View(*mesh));
    return e.handle;
}

platform::TextureHandle GpuResourceCache::Texture(const std::shared_ptr<const engine::Texture>& texture) {
    if (!texture) return 0;
    TextureEntry& e = textures_[texture->id()];
    if (e.version == texture->version()) return e.handle;
    e.owner = texture;
    e.version = texture->version();
    // Unlike meshes, textures are replaced rather than updated, so the handle from an earlier call
    // is no longer valid.
    if (e.handle) backend_.DestroyTexture(e.handle);
    e.handle = backend_.CreateTexture(View(*texture, backend_.drawsTextures()));
    return e.handle;
}

void GpuResourceCache::Sweep() {
    std::erase_if(meshes_, [&](const auto& kv) {
        if (!kv.second.owner.expired()) return false;
        if (kv.second.handle) backend_.DestroyMesh(kv.second.handle);
        return true;
    });
    std::erase_if(textures_, [&](const auto& kv) {
        if (!kv.second.owner.expired()) return false;
        if (kv.second.handle) backend_.DestroyTexture(kv.second.handle);
        return true;
    });
}

} // namespace engine

/*
 * Stands in for a renderer and exposes what was submitted to it. The frame's setup and draw calls
 * are replaced at the next BeginFrame, while the live handles and the upload and present counters
 * carry on across frames.
 */
#pragma once
#include <cstddef>
#include <set>
#include <vector>

#include "platform/RenderBackend.h"

namespace platform {

// Draws nothing. Keeps the last frame's draw calls so tests can see what the
// renderer submitted; a screenshot is the clear colour.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(glm::ivec2 size = {540, 960}) : size_(size) {}

    MeshHandle CreateMesh(const MeshData& data) override;
    void UpdateMesh(MeshHandle mesh, const MeshData& data) override;
    void DestroyMesh(MeshHandle mesh) override;
    TextureHandle CreateTexture(const TextureData& data) override;
    bool drawsTextures() const override { return false; }
    void DestroyTexture(TextureHandle texture) override;

    void BeginFrame(const FrameSetup& setup) override;
    void Draw(const DrawCall& call) override;
    // Leaves the draw list alone, so it can still be read after the frame has ended.
    void EndFrame() override {}
    void Present() override { ++presentCount_; }

    Image ReadPixels() override;
    glm::ivec2 drawableSize() const override { return size_; }
    void setDrawableSize(glm::ivec2 size) { size_ = size; }

    // A reference to the live list: the next BeginFrame empties it, so copy it to compare two
    // frames.
    const std::vector<DrawCall>& frameDraws() const { return draws_; }
    const FrameSetup& frameSetup() const { return setup_; }
    std::size_t liveMeshCount() const { return meshes_.size(); }
    std::size_t liveTextureCount() const { return textures_.size(); }
    // Counts creations as well as updates of live meshes; destroying a mesh does not lower it.
    std::size_t meshUploadCount() const { return meshUploads_; }
    std::size_t presentCount() const { return presentCount_; }

private:
    glm::ivec2 size_;
    // Shared by meshes and textures, so the two never get the same number, and counting starts
    // above 0.
    std::uint32_t nextHandle_ = 1;
    std::set<MeshHandle> meshes_;
    std::set<TextureHandle> textures_;
    std::vector<DrawCall> draws_;
    FrameSetup setup_;
    std::size_t meshUploads_ = 0;
    std::size_t presentCount_ = 0;
};

} // namespace platform

/*
 * Does the bookkeeping of a renderer without drawing. Creating a mesh or texture hands out a
 * handle and records it as live, and destroying one forgets it. BeginFrame starts a new list that
 * Draw appends to, and ReadPixels builds an image from the stored clear colour.
 */
#include "platform/null/NullRenderBackend.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {
namespace {

// Adding 0.5 rounds to nearest: 0.5 gives 128. Values outside 0 to 1 are clamped first.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

MeshHandle NullRenderBackend::CreateMesh(const MeshData&) {
    ++meshUploads_;
    const MeshHandle h = nextHandle_++;
    meshes_.insert(h);
    return h;
}

// An unknown handle is logged and not counted as an upload.
void NullRenderBackend::UpdateMesh(MeshHandle mesh, const MeshData&) {
    if (!meshes_.count(mesh)) {
        Log::Error("render: update of an unknown mesh " + std::to_string(mesh));
        return;
    }
    ++meshUploads_;
}

void NullRenderBackend::DestroyMesh(MeshHandle mesh) { meshes_.erase(mesh); }

TextureHandle NullRenderBackend::CreateTexture(const TextureData&) {
    const TextureHandle h = nextHandle_++;
    textures_.insert(h);
    return h;
}

void NullRenderBackend::DestroyTexture(TextureHandle texture) { textures_.erase(texture); }

void NullRenderBackend::BeginFrame(const FrameSetup& setup) {
    setup_ = setup;
    draws_.clear();
}

void NullRenderBackend::Draw(const DrawCall& call) { draws_.push_back(call); }

Image NullRenderBackend::ReadPixels() {
    Image image(size_.x, size_.y);
    const glm::vec4 c = setup_.clearColor;
    // Packs red in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. Widening
    // before the shift keeps the top byte out of a signed int's sign bit.
    image.Fill((std::uint32_t{ToByte(c.r)} << 24) | (std::uint32_t{ToByte(c.g)} << 16) |
               (std::uint32_t{ToByte(c.b)} << 8) | ToByte(c.a));
    return image;
}

} // namespace platform

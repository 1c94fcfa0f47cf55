#pragma once
#include <glm/glm.hpp>

#include "platform/Image.h"
#include "platform/RenderTypes.h"

namespace platform {

// Where draw calls go: a GL window or nothing. A frame is BeginFrame, any
// number of Draw, EndFrame; Present shows it (read pixels before that).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual MeshHandle CreateMesh(const MeshData& data) = 0;
    virtual void UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
    virtual void DestroyMesh(MeshHandle mesh) = 0;
    virtual TextureHandle CreateTexture(const TextureData& data) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;

    virtual void BeginFrame(const FrameSetup& setup) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    virtual void EndFrame() = 0;
    virtual void Present() = 0;

    // The frame drawn so far, rows from the top.
    virtual Image ReadPixels() = 0;
    // Size of the surface drawn into, in pixels.
    virtual glm::ivec2 drawableSize() const = 0;
    // True on a hardware OpenGL ES 3.0 (or desktop 3.3) context; software
    // rasterisers and the null backend are not capable.
    virtual bool capableGraphics() const { return false; }
    // False when textures are never sampled (so their pixels need not be made).
    virtual bool drawsTextures() const { return true; }

    // A kept picture of the layers that seldom change, so a frame copies it
    // instead of shading them again. Between BeginKeptLayer and EndKeptLayer
    // draws go into the picture (cleared as the frame was); DrawKeptLayer
    // copies it, colours and depths, over the frame. A backend that keeps
    // none says so, and its callers draw those layers every frame.
    virtual bool keepsLayers() const { return false; }
    virtual void BeginKeptLayer() {}
    virtual void EndKeptLayer() {}
    virtual void DrawKeptLayer() {}
};

} // namespace platform

#pragma once
#include <epoxy/gl.h>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/RenderBackend.h"
#include "platform/gl/GlShaderProgram.h"

namespace platform {

class SdlWindow;

// Draws into an SdlWindow's GL context with a lit, textured program, and a
// flat one for the draws that are neither lit nor greyed (the interface).
class GlRenderBackend : public RenderBackend {
public:
    // Null (reason logged) when the shaders do not build on this context.
    static std::unique_ptr<GlRenderBackend> Create(SdlWindow& window);
    ~GlRenderBackend() override;

    MeshHandle CreateMesh(const MeshData& data) override;
    void UpdateMesh(MeshHandle mesh, const MeshData& data) override;
    void DestroyMesh(MeshHandle mesh) override;
    TextureHandle CreateTexture(const TextureData& data) override;
    void DestroyTexture(TextureHandle texture) override;

    void BeginFrame(const FrameSetup& setup) override;
    void Draw(const DrawCall& call) override;
    void EndFrame() override;
    void Present() override;

    Image ReadPixels() override;
    glm::ivec2 drawableSize() const override;
    bool capableGraphics() const override { return hardware_; }
    bool keepsLayers() const override { return keepsLayers_; }
    void BeginKeptLayer() override;
    void EndKeptLayer() override;
    void DrawKeptLayer() override;

private:
    struct GlMesh {
        GLuint vao = 0;
        GLuint buffers[5] = {0, 0, 0, 0, 0}; // positions, normals, uvs, colours, indices
        GLsizei indexCount = 0;
        bool hasNormals = false;
        bool hasUvs = false;
        bool hasColors = false;
    };
    struct Uniforms {
        GLint model, viewProjection, normalMatrix, uvTransform, texture, color, greyscale, lit, lightDirection,
            lightColor, ambientColor;
    };

    struct FlatUniforms {
        GLint model, viewProjection, uvTransform, texture, color;
    };

    GlRenderBackend(SdlWindow& window, GlShaderProgram program, std::optional<GlShaderProgram> flat);
    void UseProgram(bool flat);
    static bool Fill(GlMesh& mesh, const MeshData& data);
    void SetBlend(const DrawCall& call);
    // The kept layer's framebuffer at the drawable's size, made or remade as needed.
    bool PrepareKeptLayer(glm::ivec2 size);
    void DropKeptLayer();

    SdlWindow& window_;
    GlShaderProgram program_;
    Uniforms u_{};
    std::optional<GlShaderProgram> flat_; // none when its shaders do not build: the lit one draws all
    FlatUniforms f_{};
    bool flatInUse_ = false;
    GLuint whiteTexture_ = 0;
    std::uint32_t nextHandle_ = 1;
    bool reportedGlError_ = false;
    bool hardware_ = false;
    bool keepsLayers_ = true; // until the driver refuses the copy
    glm::vec4 clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
    GLuint keptFramebuffer_ = 0;
    GLuint keptColor_ = 0;
    GLuint keptDepth_ = 0;
    glm::ivec2 keptSize_{0, 0};
    std::unordered_map<MeshHandle, GlMesh> meshes_;
    std::unordered_map<TextureHandle, GLuint> textures_;
};

} // namespace platform

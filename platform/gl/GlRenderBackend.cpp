/*
 * Draws meshes and textures with OpenGL in the context of the window. Meshes and textures are
 * uploaded once, kept in maps and named by handles; Draw looks them up, picks the lit or the flat
 * program and sets its uniforms. BeginFrame must come before the draws, since it sets the target,
 * depth state, lights and texture unit they rely on. Draws between BeginKeptLayer and EndKeptLayer
 * go to an offscreen framebuffer, which DrawKeptLayer copies to the window with its depth. When
 * that copy is not possible, those draws land in the window directly.
 */
#include "platform/gl/GlRenderBackend.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/Log.h"
#include "platform/gl/GlShaders.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

// These locations must agree with the inputs of the vertex shader, which both programs share; that
// lets one vertex array serve either program.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3;

// Replaces the buffer's whole storage, so an update may be longer or shorter than the data before
// it. An index buffer binding is recorded in the bound vertex array, so the mesh's array must be
// bound before its indices are uploaded.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_DYNAMIC_DRAW);
}

// Records a tightly packed float stream in the bound vertex array. The pointer call captures
// whichever buffer is bound to GL_ARRAY_BUFFER, hence the bind first.
void Attribute(GLuint location, GLuint buffer, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// Errors queue up; a few reads empty the queue (a lost context would answer forever).
void DrainErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

} // namespace

// The lit program is required and its failure yields null; the flat one is only a shortcut, so
// without it the backend still works. The version line is chosen here because the same shader
// bodies serve both GL ES and desktop GL.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(SdlWindow& window) {
    const bool es = window.flavour() == GlFlavour::Es30;
    std::string error;
    const char* version = es ? "#version 300 es" : "#version 330 core";
    auto program = GlShaderProgram::Build(version, glshaders::kVertex, glshaders::kFragment, error);
    if (!program) {
        Log::Error("render: shaders do not build: " + error);
        return nullptr;
    }
    auto flat = GlShaderProgram::Build(version, glshaders::kVertex, glshaders::kFlatFragment, error);
    if (!flat) Log::Error("render: flat shaders do not build, the lit ones draw everything: " + error);
    Log::Info(std::string("render: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    auto backend = std::unique_ptr<GlRenderBackend>(new GlRenderBackend(window, std::move(*program), std::move(flat)));
    const GLubyte* name = glGetString(GL_RENDERER);
    const std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
    // Mesa's software rasterisers name themselves so.
    backend->hardware_ = !renderer.empty() && renderer.find("llvmpipe") == std::string::npos &&
                         renderer.find("softpipe") == std::string::npos &&
                         renderer.find("Software") == std::string::npos;
    return backend;
}

GlRenderBackend::GlRenderBackend(SdlWindow& window, GlShaderProgram program, std::optional<GlShaderProgram> flat) :
    window_(window), program_(std::move(program)), flat_(std::move(flat)) {
    // The initialisers are positional: their order must follow the fields of Uniforms, or values
    // would be sent to the wrong uniform without any error. The same holds for FlatUniforms below.
    u_ = {program_.Uniform("u_model"),          program_.Uniform("u_viewProjection"),
          program_.Uniform("u_normalMatrix"),   program_.Uniform("u_uvTransform"),
          program_.Uniform("u_texture"),        program_.Uniform("u_color"),
          program_.Uniform("u_greyscale"),      program_.Uniform("u_lit"),
          program_.Uniform("u_lightDirection"), program_.Uniform("u_lightColor"),
          program_.Uniform("u_ambientColor")};
    if (flat_)
        f_ = {flat_->Uniform("u_model"), flat_->Uniform("u_viewProjection"), flat_->Uniform("u_uvTransform"),
              flat_->Uniform("u_texture"), flat_->Uniform("u_color")};
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Draw falls back to this texture when a call's handle is unknown, 0 included, so the shader
    // has something to sample. It takes the first handle and must stay in the map, because Draw
    // fetches it with at().
    whiteTexture_ = CreateTexture(TextureData{1, 1, white, true, false});
    // Pixel rows are packed without padding on both the upload and the read-back side.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// These are GL calls, so the window and its context must outlive the backend. The shader programs
// follow as members once this body has run.
GlRenderBackend::~GlRenderBackend() {
    for (auto& [handle, mesh] : meshes_) {
        glDeleteBuffers(5, mesh.buffers);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    for (auto& [handle, texture] : textures_) glDeleteTextures(1, &texture);
    DropKeptLayer();
}

// Checks everything before touching GL, so refused data leaves the buffers and flags as they were;
// the callers then set the index count to 0 and Draw skips the mesh. Normals, uvs and colours may
// each be empty or must match the positions one for one.
bool GlRenderBackend::Fill(GlMesh& mesh, const MeshData& data) {
    const std::size_t n = data.positions.size();
    const auto optional = [n](std::size_t size) { return size == 0 || size == n; };
    if (!optional(data.normals.size()) || !optional(data.uvs.size()) || !optional(data.colors.size())) {
        Log::Error("render: mesh streams differ in length from its positions");
        return false;
    }
    // With 4 positions the valid indices are 0 to 3. A larger one would make the GPU read past the
    // vertex buffers.
    for (std::uint32_t index : data.indices)
        if (index >= n) {
            Log::Error("render: mesh index " + std::to_string(index) + " is out of range");
            return false;
        }
    // The attribute settings and the index buffer binding below are stored in this vertex array,
    // so Draw needs to bind nothing else for the geometry.
    glBindVertexArray(mesh.vao);
    Upload(GL_ARRAY_BUFFER, mesh.buffers[0], data.positions);
    Attribute(kPosition, mesh.buffers[0], 3);
    mesh.hasNormals = !data.normals.empty();
    mesh.hasUvs = !data.uvs.empty();
    mesh.hasColors = !data.colors.empty();
    if (mesh.hasNormals) {
        Upload(GL_ARRAY_BUFFER, mesh.buffers[1], data.normals);
        Attribute(kNormal, mesh.buffers[1], 3);
    } else {
        // An update can drop a stream the mesh had before. Disabling the attribute makes the
        // shader read the constant set in Draw instead of the old buffer.
        glDisableVertexAttribArray(kNormal);
    }
    if (mesh.hasUvs) {
        Upload(GL_ARRAY_BUFFER, mesh.buffers[2], data.uvs);
        Attribute(kUv, mesh.buffers[2], 2);
    } else {
        glDisableVertexAttribArray(kUv);
    }
    if (mesh.hasColors) {
        Upload(GL_ARRAY_BUFFER, mesh.buffers[3], data.colors);
        Attribute(kColor, mesh.buffers[3], 4);
    } else {
        glDisableVertexAttribArray(kColor);
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[4], data.indices);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    // Unbound so that a later index buffer bind cannot alter this mesh.
    glBindVertexArray(0);
    return true;
}

MeshHandle GlRenderBackend::CreateMesh(const MeshData& data) {
    GlMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(5, mesh.buffers);
    // A mesh with bad data still gets a handle. It draws nothing until UpdateMesh gives it valid
    // data.
    if (!Fill(mesh, data)) mesh.indexCount = 0;
    const MeshHandle handle = nextHandle_++;
    meshes_.emplace(handle, mesh);
    return handle;
}

void GlRenderBackend::UpdateMesh(MeshHandle handle, const MeshData& data) {
    auto it = meshes_.find(handle);
    if (it == meshes_.end()) {
        Log::Error("render: update of an unknown mesh " + std::to_string(handle));
        return;
    }
    // After a failed update the mesh disappears rather than showing its old shape.
    if (!Fill(it->second, data)) it->second.indexCount = 0;
}

void GlRenderBackend::DestroyMesh(MeshHandle handle) {
    auto it = meshes_.find(handle);
    if (it == meshes_.end()) return;
    glDeleteBuffers(5, it->second.buffers);
    glDeleteVertexArrays(1, &it->second.vao);
    meshes_.erase(it);
}

// Expects 4 bytes per pixel, so a 2x3 texture needs exactly 24. Anything else, or an empty size,
// is logged and returns 0, a handle no texture ever gets because counting starts at 1.
TextureHandle GlRenderBackend::CreateTexture(const TextureData& data) {
    const std::size_t expected = static_cast<std::size_t>(data.width) * static_cast<std::size_t>(data.height) * 4;
    if (data.width <= 0 || data.height <= 0 || data.rgba.size() != expected) {
        Log::Error("render: texture " + std::to_string(data.width) + "x" + std::to_string(data.height) + " has " +
                   std::to_string(data.rgba.size()) + " bytes of pixels");
        return 0;
    }
    // GL's first row is v = 0, the bottom; ours is the top.
    std::vector<std::uint8_t> rows(data.rgba.size());
    // Rows are copied in reverse order: with a height of 3, source row 0 goes to row 2 and row 2
    // to row 0.
    const std::size_t stride = static_cast<std::size_t>(data.width) * 4;
    for (int y = 0; y < data.height; ++y)
        std::copy_n(data.rgba.data() + stride * static_cast<std::size_t>(y), stride,
                    rows.data() + stride * static_cast<std::size_t>(data.height - 1 - y));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.width, data.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const GLint wrap = data.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The unsmoothed branch must set the minifying filter as well: GL's default expects mipmaps,
    // and without them the texture would be incomplete.
    if (data.smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // Meshes and textures draw from one counter, so a number is never shared between the two maps.
    const TextureHandle handle = nextHandle_++;
    textures_.emplace(handle, texture);
    return handle;
}

void GlRenderBackend::DestroyTexture(TextureHandle handle) {
    auto it = textures_.find(handle);
    if (it == textures_.end()) return;
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
}

void GlRenderBackend::BeginFrame(const FrameSetup& setup) {
    const glm::ivec2 size = drawableSize();
    // Remembered for BeginKeptLayer, which clears its own framebuffer to the same colour.
    clearColor_ = setup.clearColor;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(setup.clearColor.r, setup.clearColor.g, setup.clearColor.b, setup.clearColor.a);
    // glClear obeys the depth mask, and the last draw of the previous frame may have turned it
    // off; the depth buffer would then keep its old contents.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later draw wins, so coplanar layers appear in the order they are drawn.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // Uniform calls act on the program in use, so the lit one has to be current before the lights
    // are set.
    program_.Use();
    // A zero vector cannot be normalised without producing NaN, so it is replaced by the z axis.
    const glm::vec3 dir =
        glm::length(setup.lightDirection) > 0.0f ? glm::normalize(setup.lightDirection) : glm::vec3(0.0f, 0.0f, 1.0f);
    glUniform3fv(u_.lightDirection, 1, glm::value_ptr(dir));
    glUniform3fv(u_.lightColor, 1, glm::value_ptr(setup.lightColor));
    glUniform3fv(u_.ambientColor, 1, glm::value_ptr(setup.ambientColor));
    glUniform1i(u_.texture, 0);
    // Must match the program that is really bound, since UseProgram skips the switch when the flag
    // already agrees. The lit program is current here and is made current again after the flat
    // one's setup.
    flatInUse_ = false;
    if (flat_) {
        flat_->Use();
        glUniform1i(f_.texture, 0);
        program_.Use();
    }
}

// Avoids a program change between draws of the same kind. Passing true requires flat_ to be
// present, which Draw checks.
void GlRenderBackend::UseProgram(bool flat) {
    if (flat == flatInUse_) return;
    if (flat)
        flat_->Use();
    else
        program_.Use();
    flatInUse_ = flat;
}

void GlRenderBackend::SetBlend(const DrawCall& call) {
    if (call.blend == BlendMode::Alpha) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
        // 0.75. With the colour factors it would be only 0.25 + 0.25 = 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(call.depthWrite ? GL_TRUE : GL_FALSE);
    // The test is set to pass always rather than disabled, because GL writes no depth while the
    // depth test is off and depthWrite would lose its effect.
    glDepthFunc(call.depthTest ? GL_LEQUAL : GL_ALWAYS);
}

// Sets all the state that varies between calls, so draws do not depend on each other's blend,
// depth or uniform values. Unknown and empty meshes are skipped before any state changes.
void GlRenderBackend::Draw(const DrawCall& call) {
    auto it = meshes_.find(call.mesh);
    if (it == meshes_.end() || it->second.indexCount == 0) return;
    const GlMesh& mesh = it->second;
    SetBlend(call);
    const glm::mat4 viewProjection = call.projection * call.view;
    // Greyscale at or below 0 leaves colours as they are, so the flat program draws the same pixels.
    const bool flat = flat_ && !call.lit && call.greyscale <= 0.0f;
    UseProgram(flat);
    if (flat) {
        glUniformMatrix4fv(f_.model, 1, GL_FALSE, glm::value_ptr(call.model));
        glUniformMatrix4fv(f_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform4f(f_.uvTransform, call.textureScale.x, call.textureScale.y, call.textureOffset.x,
                    call.textureOffset.y);
        glUniform4fv(f_.color, 1, glm::value_ptr(call.color));
    } else {
        // The inverse transpose keeps normals perpendicular to stretched surfaces: a model scaled
        // by 2 along x scales the normal's x by 0.5. The flat program has no use for it, which
        // saves the inverse.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(call.model)));
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(call.model));
        glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(u_.uvTransform, call.textureScale.x, call.textureScale.y, call.textureOffset.x,
                    call.textureOffset.y);
        glUniform4fv(u_.color, 1, glm::value_ptr(call.color));
        glUniform1f(u_.greyscale, call.greyscale);
        glUniform1f(u_.lit, call.lit ? 1.0f : 0.0f);
    }
    glActiveTexture(GL_TEXTURE0);
    auto tex = textures_.find(call.texture);
    glBindTexture(GL_TEXTURE_2D, tex != textures_.end() ? tex->second : textures_.at(whiteTexture_));
    // Streams a mesh lacks read these constants.
    if (!mesh.hasNormals) glVertexAttrib3f(kNormal, 0.0f, 0.0f, -1.0f);
    if (!mesh.hasUvs) glVertexAttrib2f(kUv, 0.0f, 0.0f);
    if (!mesh.hasColors) glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GlRenderBackend::EndFrame() {
    // Once is enough to know the driver disagrees; every frame would flood the log.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !reportedGlError_) {
        Log::Error("render: GL error " + std::to_string(error) + " during the frame");
        reportedGlError_ = true;
    }
}

// Zeroing the names and the size makes a second call harmless and tells PrepareKeptLayer to build
// the layer anew.
void GlRenderBackend::DropKeptLayer() {
    if (keptFramebuffer_) glDeleteFramebuffers(1, &keptFramebuffer_);
    if (keptColor_) glDeleteRenderbuffers(1, &keptColor_);
    if (keptDepth_) glDeleteRenderbuffers(1, &keptDepth_);
    keptFramebuffer_ = keptColor_ = keptDepth_ = 0;
    keptSize_ = {0, 0};
}

// Returns at once when the layer already has this size, so the format queries and the trial copy
// run only on first use and after a resize. On failure keepsLayers_ becomes false and nothing sets
// it back, so the attempt is not repeated.
bool GlRenderBackend::PrepareKeptLayer(glm::ivec2 size) {
    if (keptFramebuffer_ && keptSize_ == size) return true;
    DropKeptLayer();
    // A depth copy needs the very format of the window's depth buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Errors left from earlier calls would otherwise be taken for a failure of the trial copy.
    DrainErrors();
    // A query that fails leaves its variable alone, so the zeros stand for "none".
    GLint depthBits = 0, stencilBits = 0, depthType = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE,
                                          &depthType);
    // A window without stencil answers the stencil question with an error.
    DrainErrors();
    // Stays 0 for a combination with no match, such as 16 depth bits with 8 stencil bits, and the
    // layer is then given up. 24 depth bits with 8 stencil bits give GL_DEPTH24_STENCIL8.
    GLenum depthFormat = 0;
    if (depthType == GL_FLOAT) {
        if (depthBits == 32) depthFormat = stencilBits == 8 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
    } else if (depthBits == 24) {
        depthFormat = stencilBits == 8 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    } else if (depthBits == 16 && stencilBits == 0) {
        depthFormat = GL_DEPTH_COMPONENT16;
    } else if (depthBits == 32 && stencilBits == 0) {
        depthFormat = GL_DEPTH_COMPONENT32; // not renderable everywhere: the checks below tell
    }
    if (!depthFormat) {
        Log::Info("render: no kept layer for a " + std::to_string(depthBits) + "-bit depth buffer with " +
                  std::to_string(stencilBits) + " stencil bits");
        keepsLayers_ = false;
        return false;
    }
    glGenFramebuffers(1, &keptFramebuffer_);
    glGenRenderbuffers(1, &keptColor_);
    glGenRenderbuffers(1, &keptDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, keptColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, keptDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColor_);
    // A combined format is attached to both points at once, while a depth-only one fits just the
    // depth point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencilBits ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, keptDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Try the copy once: a driver that refuses it keeps no layer from then on.
    if (complete) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // One pixel is enough, as GL checks the formats whatever the area. Depth can only be
        // copied with GL_NEAREST.
        glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (!complete || glGetError() != GL_NO_ERROR) {
        Log::Info("render: the driver copies no kept layer; every layer is drawn each frame");
        DropKeptLayer();
        keepsLayers_ = false;
        return false;
    }
    // Recorded only after success, so a size match always means a working framebuffer.
    keptSize_ = size;
    return true;
}

// Call after BeginFrame, which supplies the clear colour and the program state. When no layer can
// be made the window stays bound, and the caller's draws go straight to the screen.
void GlRenderBackend::BeginKeptLayer() {
    const glm::ivec2 size = drawableSize();
    if (!keepsLayers_ || !PrepareKeptLayer(size)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_);
    glViewport(0, 0, size.x, size.y);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::EndKeptLayer() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// Overwrites the window's colour and depth, so it belongs before the draws that go on top; the
// copied depth lets those be hidden by the layer's contents. Without a layer there is nothing to
// copy.
void GlRenderBackend::DrawKeptLayer() {
    if (!keptFramebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, keptSize_.x, keptSize_.y, 0, 0, keptSize_.x, keptSize_.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::Present() { window_.SwapBuffers(); }

// Reads the framebuffer bound at the time, so call it before Present, after which the back
// buffer's contents are undefined. GL delivers the bottom row first, hence the flip.
Image GlRenderBackend::ReadPixels() {
    const glm::ivec2 size = drawableSize();
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    image.FlipVertically();
    return image;
}

glm::ivec2 GlRenderBackend::drawableSize() const { return window_.drawableSize(); }

} // namespace platform

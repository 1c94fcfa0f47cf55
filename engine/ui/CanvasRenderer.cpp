/*
 * Turns each root canvas into a list of quads and sends one draw call per quad. BuildDrawList
 * settles the layout, then Visit walks the tree, parents before children, handing down the clip
 * rectangle and the alpha. Draw reuses one list and one mesh for all canvases, and each call's
 * model matrix places its quad.
 */
#include "engine/ui/CanvasRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuResourceCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIDrawList.h"
#include "platform/RenderBackend.h"

namespace engine::ui {
namespace {

// Alpha is passed by value, so a group's factor reaches this object and those below it, but not
// its siblings.
void Visit(GameObject& object, const UIRect& clip, float alpha, const Canvas& canvas, UIDrawList& list) {
    if (!object.activeSelf()) return;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->enabled()) alpha *= g->alpha;
    if (alpha <= 0.0f) return;
    UIRect inner = clip;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const UIRect r = rect->CanvasRect();
        // Nested masks narrow each other, and the masked object's own graphics are cut as well.
        if (object.GetComponent<Mask>()) inner = clip.Intersect(r);
        const Shadow* shadow = object.GetComponent<Shadow>();
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            if (!shadow || !shadow->enabled()) {
                g->AppendQuads(list, r, alpha, inner, canvas);
                continue;
            }
            // The graphic fills a list of its own first, so that its quads can be copied,
            // recoloured and shifted as shadows.
            UIDrawList own;
            g->AppendQuads(own, r, alpha, inner, canvas);
            for (UIQuad q : own.quads()) {
                // Multiplying by the quad's alpha makes the shadow fade with it: a 0.5 shadow
                // under a 0.4 quad gets 0.2.
                const float a = q.color.a;
                q.color = shadow->effectColor;
                q.color.a *= a;
                q.rect.min += shadow->effectDistance;
                q.rect.max += shadow->effectDistance;
                // The shift may carry the copy past the mask, so the clip is given again.
                list.Add(std::move(q), inner);
            }
            // The real quads follow after all the shadows, so no quad's shadow covers a neighbour
            // in the same graphic.
            for (const UIQuad& q : own.quads()) list.Add(q, inner);
        }
    }
    // Outside the RectTransform test: an object without one still hands clip and alpha to its
    // children.
    for (GameObject* child : object.children()) Visit(*child, inner, alpha, canvas, list);
}

} // namespace

void CanvasRenderer::BuildDrawList(Canvas& canvas, UIDrawList& list) {
    canvas.UpdateLayout();
    const UIRect everything{glm::vec2(-1e30f), glm::vec2(1e30f)};
    Visit(canvas.gameObject(), everything, 1.0f, canvas, list);
}

std::size_t CanvasRenderer::Draw(Scene& scene, const Camera* camera, platform::RenderBackend& backend,
                                 GpuResourceCache& cache) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(scene);
    if (canvases.empty()) return 0;
    const platform::MeshHandle quad = cache.Mesh(SpriteRenderer::UnitQuad());
    if (!quad) return 0;
    const glm::vec2 pixels = glm::vec2(backend.drawableSize());
    // One unit is one pixel with the origin at the bottom left, so scaling by scaleFactor is all a
    // screen canvas needs.
    const glm::mat4 screenProjection = glm::ortho(0.0f, pixels.x, 0.0f, pixels.y, -1.0f, 1.0f);
    std::size_t count = 0;
    UIDrawList list;
    for (Canvas* canvas : canvases) {
        const bool world = canvas->renderMode == RenderMode::WorldSpace;
        // Without a camera there is nothing to project a world canvas with; screen canvases are
        // still drawn.
        if (world && !camera) continue;
        list.Clear();
        BuildDrawList(*canvas, list);
        const float s = canvas->scaleFactor();
        const glm::mat4 toWorld = world ? canvas->CanvasToWorld() : glm::scale(glm::mat4(1.0f), glm::vec3(s, s, 1.0f));
        for (const UIQuad& q : list.quads()) {
            platform::DrawCall call;
            call.mesh = quad;
            call.texture = cache.Texture(q.texture);
            const glm::vec2 size = q.rect.size();
            call.model = glm::scale(glm::translate(toWorld, glm::vec3(q.rect.min, 0.0f)), glm::vec3(size, 1.0f));
            call.view = world ? camera->worldToCameraMatrix() : glm::mat4(1.0f);
            call.projection = world ? camera->projectionMatrix() : screenProjection;
            call.color = q.color;
            call.textureScale = q.uv.size();
            call.textureOffset = q.uv.min;
            call.greyscale = q.greyscale;
            call.lit = false;
            call.blend = platform::BlendMode::Alpha;
            // Within a canvas, order alone decides what covers what, so no depth is written. World
            // canvases still test it, so nearer parts of the level can hide them.
            call.depthWrite = false;
            call.depthTest = world;
            backend.Draw(call);
            ++count;
        }
    }
    return count;
}

} // namespace engine::ui

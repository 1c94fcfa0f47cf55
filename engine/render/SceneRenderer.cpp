/*
 * Turns a scene into draw calls for the backend, once per frame from the engine's render hook. The
 * active renderers append items, which are sorted by queue, order and depth, then sent between
 * BeginFrame and EndFrame, with the interface last. On a backend that keeps layers, the leading
 * static opaque items go into a kept picture that is drawn again only when something it shows has
 * changed.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Alpha-blended queues from here up are drawn back to front.
constexpr int kFirstTransparentQueue = 2500;

platform::FrameSetup Setup(Scene& scene, const Camera* camera, const glm::vec3& ambient) {
    platform::FrameSetup setup;
    setup.clearColor = camera ? camera->backgroundColor : glm::vec4(0, 0, 0, 1);
    setup.ambientColor = ambient;
    // Black unless an enabled light is found, so a scene without one shows ambient light alone.
    // The first enabled light in search order wins and the others are ignored.
    setup.lightColor = glm::vec3(0.0f);
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        setup.lightDirection = light->direction();
        setup.lightColor = light->color * light->intensity;
        break;
    }
    return setup;
}

// Leaves out the mesh and texture, which KeptDraw compares by id and version, and the blend and
// depth settings, which are the same for every kept draw because only opaque items get in. A new
// DrawCall field that affects the picture belongs here too.
bool SameCall(const platform::DrawCall& a, const platform::DrawCall& b) {
    return a.model == b.model && a.view == b.view && a.projection == b.projection && a.color == b.color &&
           a.textureScale == b.textureScale && a.textureOffset == b.textureOffset && a.greyscale == b.greyscale &&
           a.lit == b.lit;
}

} // namespace

bool SceneRenderer::KeptDraw::operator==(const KeptDraw& o) const {
    return mesh == o.mesh && meshVersion == o.meshVersion && texture == o.texture &&
           textureVersion == o.textureVersion && SameCall(call, o.call);
}

// The camera has no field of its own here: its matrices are in every draw call, so moving it makes
// the draws differ. The order of the draws counts as well.
bool SceneRenderer::KeptPicture::operator==(const KeptPicture& o) const {
    return size == o.size && setup.clearColor == o.setup.clearColor && setup.lightDirection == o.setup.lightDirection &&
           setup.lightColor == o.setup.lightColor && setup.ambientColor == o.setup.ambientColor && draws == o.draws;
}

SceneRenderer::~SceneRenderer() {
    // The hook captures `this`, so it must be gone before this object is.
    if (engine_) engine_->SetRenderHook({});
}

void SceneRenderer::Attach(Engine& engine) {
    engine_ = &engine;
    engine.graphics().capableGraphics = backend_.capableGraphics();
    engine.SetRenderHook([this] {
        if (drawFrames) Render(engine_->scene());
    });
}

void SceneRenderer::Render(Scene& scene) {
    Camera* camera = Camera::FindMain(scene);
    const platform::FrameSetup setup = Setup(scene, camera, ambientColor);
    backend_.BeginFrame(setup);
    lastDrawCount_ = 0;
    // Without a camera the interface is still drawn over the cleared frame, and the warning is
    // logged only once.
    if (!camera) {
        if (!warnedNoCamera_) platform::Log::Warning("render: the scene has no active camera");
        warnedNoCamera_ = true;
        lastDrawCount_ = ui::CanvasRenderer::Draw(scene, nullptr, backend_, cache_);
        backend_.EndFrame();
        return;
    }
    std::vector<RenderItem> items;
    for (Renderer* r : scene.FindObjectsOfType<Renderer>())
        if (r->isActiveAndEnabled()) r->AppendRenderItems(*camera, items);

    const glm::mat4 view = camera->worldToCameraMatrix();
    const glm::mat4 projection = camera->projectionMatrix();
    struct Sorted {
        const RenderItem* item;
        float depth;
    };
    std::vector<Sorted> order;
    order.reserve(items.size());
    // The entries point into `items`, so nothing may be added to it from here on. The camera looks
    // down -z in view space, so the sign is turned: a centre at z = -5 has depth 5.
    for (const RenderItem& item : items)
        order.push_back({&item, -(view * item.model * glm::vec4(item.mesh->bounds().center(), 1.0f)).z});
    // Ties keep the order in which the items were gathered, so equal layers do not swap from frame
    // to frame.
    std::stable_sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        const int qa = a.item->material->renderQueue, qb = b.item->material->renderQueue;
        if (qa != qb) return qa < qb;
        if (a.item->sortingOrder != b.item->sortingOrder) return a.item->sortingOrder < b.item->sortingOrder;
        // In queue 3000 an item at depth 9 comes before one at depth 4; in queue 2000 neither
        // comes first and the tie stands.
        return qa >= kFirstTransparentQueue && a.depth > b.depth;
    });

    const auto callOf = [&](const RenderItem& item) {
        platform::DrawCall call;
        call.mesh = cache_.Mesh(item.mesh);
        call.texture = cache_.Texture(item.texture);
        call.model = item.model;
        call.view = view;
        call.projection = projection;
        call.color = item.color;
        call.textureScale = item.textureScale;
        call.textureOffset = item.textureOffset;
        call.greyscale = item.material->greyscale;
        call.lit = item.material->lit;
        call.blend = item.material->blend;
        call.depthWrite = item.material->blend == platform::BlendMode::Opaque;
        return call;
    };

    // Static opaque layers met before anything blended may be drawn first
    // without changing the picture (depth sorts opaque draws), so they go
    // into the kept picture; the rest is drawn over its copy in order.
    std::vector<bool> inKept(order.size(), false);
    if (backend_.keepsLayers()) {
        KeptPicture picture{backend_.drawableSize(), setup, {}};
        for (std::size_t i = 0; i < order.size(); ++i) {
            const RenderItem& item = *order[i].item;
            // Stops at the first blended item instead of skipping it. With static A, blended B,
            // static C, only A is kept, since C must still be drawn after B.
            if (item.material->blend != platform::BlendMode::Opaque) break;
            if (!item.staticLayer) continue;
            platform::DrawCall call = callOf(item);
            // Items without a mesh in the cache stay out of the comparison, and the later loop
            // skips them as well.
            if (!call.mesh) continue;
            inKept[i] = true;
            // The versions catch changed contents behind an unchanged call, such as new pixels
            // after Apply(). Texture ids start at 1, so 0 can stand for no texture.
            picture.draws.push_back({item.mesh->id(), item.mesh->version(), item.texture ? item.texture->id() : 0,
                                     item.texture ? item.texture->version() : 0, call});
        }
        if (!picture.draws.empty()) {
            if (!haveKept_ || !(picture == kept_)) {
                backend_.BeginKeptLayer();
                for (const KeptDraw& d : picture.draws) {
                    backend_.Draw(d.call);
                    ++lastDrawCount_;
                }
                backend_.EndKeptLayer();
                kept_ = std::move(picture);
                haveKept_ = true;
                ++keptLayerRedraws_;
            }
            // The copy counts as one draw: 40 static items count 41 in a frame that redraws them
            // and 1 in a frame that does not.
            backend_.DrawKeptLayer();
            ++lastDrawCount_;
        }
    }

    for (std::size_t i = 0; i < order.size(); ++i) {
        if (inKept[i]) continue;
        const platform::DrawCall call = callOf(*order[i].item);
        if (!call.mesh) continue;
        backend_.Draw(call);
        ++lastDrawCount_;
    }
    // The interface goes over the level.
    lastDrawCount_ += ui::CanvasRenderer::Draw(scene, camera, backend_, cache_);
    backend_.EndFrame();
    cache_.Sweep();
}

} // namespace engine

/*
 * Runs whole engine frames and checks what the scene renderer sends to the backend: which objects
 * are drawn, in what order, with what state, and when meshes are uploaded or freed. A test builds
 * objects, calls Frame(), and reads the draw calls that the null backend recorded. The later tests
 * use a backend that can keep a picture of static layers; there, draws into the picture are listed
 * apart from the frame's own, which shows when the picture is rebuilt and when it is just copied.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "platform/null/NullRenderBackend.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

// The depth z goes into the vertices, not the transform, so it does not show up in a draw's model
// matrix.
std::shared_ptr<Mesh> Triangle(float z) {
    auto m = std::make_shared<Mesh>("Triangle");
    m->SetVertices({{0, 0, z}, {1, 0, z}, {0, 1, z}});
    m->SetTriangles({0, 1, 2});
    m->RecalculateBounds();
    return m;
}

class RenderSceneTest : public ::testing::Test {
protected:
    RenderSceneTest() {
        engine_.input().screenSize = {540.0f, 960.0f};
        renderer_.Attach(engine_);
        camera_ = scene().CreateObject("Main Camera")->AddComponent<Camera>();
        // The camera looks along +z, so objects with a larger z are further away.
        camera_->transform().setPosition({0.0f, 0.0f, -20.0f});
    }
    Scene& scene() { return engine_.scene(); }
    // A null mesh is allowed; one test relies on it. The mesh is shared, so several renderers may
    // be given the same one.
    MeshRenderer* AddMesh(const char* name, std::shared_ptr<Mesh> mesh) {
        auto* r = scene().CreateObject(name)->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        return r;
    }
    // Returns a reference to the backend's own list, so read it before running another frame.
    const std::vector<platform::DrawCall>& Frame() {
        engine_.Frame(1.0f / 60.0f);
        return backend_.frameDraws();
    }

    // The renderer keeps using this backend, so it is declared first and destroyed last.
    platform::NullRenderBackend backend_;
    Engine engine_;
    SceneRenderer renderer_{backend_};
    Camera* camera_ = nullptr;
};

TEST_F(RenderSceneTest, MeshAndSpriteReachTheBackendOpaqueFirst) {
    auto* sprite = scene().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Texture>(4, 4);
    sprite->size = {2.0f, 4.0f};
    // Bottom centre. With size (2, 4) at (3, 1) the left edge is 3 - 0.5 * 2 = 2 and the bottom
    // stays at 1, so the opposite corner is (4, 5).
    sprite->pivot = {0.5f, 0.0f};
    sprite->color = {1.0f, 0.0f, 0.0f, 0.5f};
    sprite->transform().setPosition({3.0f, 1.0f, 0.0f});
    auto* mesh = AddMesh("Mesh", Triangle(0.0f));
    mesh->material().color = {0.0f, 1.0f, 0.0f, 1.0f};
    mesh->transform().setPosition({-2.0f, 0.0f, 5.0f});

    // The sprite was created first, yet the opaque mesh must come out first.
    const auto& draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    const platform::DrawCall& m = draws[0];
    const platform::DrawCall& s = draws[1];
    EXPECT_NE(m.mesh, 0u);
    // Handle 0 stands for no texture; this material has none.
    EXPECT_EQ(m.texture, 0u);
    EXPECT_EQ(m.color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m.blend, platform::BlendMode::Opaque);
    EXPECT_TRUE(m.depthWrite);
    // Column 3 of the model matrix is the translation.
    EXPECT_EQ(glm::vec3(m.model[3]), glm::vec3(-2.0f, 0.0f, 5.0f));
    EXPECT_EQ(m.view, camera_->worldToCameraMatrix());
    EXPECT_EQ(m.projection, camera_->projectionMatrix());

    EXPECT_NE(s.texture, 0u);
    EXPECT_EQ(s.blend, platform::BlendMode::Alpha);
    EXPECT_FALSE(s.depthWrite);
    EXPECT_FALSE(s.lit);
    EXPECT_EQ(s.color, glm::vec4(1, 0, 0, 0.5f));
    // The unit quad's corners land at pivot and size around the position.
    EXPECT_EQ(glm::vec3(s.model * glm::vec4(0, 0, 0, 1)), glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(glm::vec3(s.model * glm::vec4(1, 1, 0, 1)), glm::vec3(4.0f, 5.0f, 0.0f));
}

// Covers four reasons to draw nothing: an inactive object, a disabled component, a mesh without
// data and no mesh at all.
TEST_F(RenderSceneTest, InactiveObjectsAndDisabledRenderersAreSkipped) {
    AddMesh("Hidden", Triangle(0.0f))->gameObject().SetActive(false);
    AddMesh("Off", Triangle(0.0f))->setEnabled(false);
    AddMesh("Empty", std::make_shared<Mesh>());
    AddMesh("None", nullptr);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(RenderSceneTest, QueuesThenSortingOrderThenTransparentBackToFront) {
    auto transparent = [&](const char* name, float z, int order) {
        auto* r = AddMesh(name, Triangle(0.0f));
        r->setSharedMaterial(Material::Transparent(name));
        r->sortingOrder = order;
        r->transform().setPosition({0.0f, 0.0f, z});
        return r;
    };
    // The transparent objects are created before the opaque ones, and near before far, so plain
    // creation order would not give the expected result.
    auto* nearGlass = transparent("near", 1.0f, 0);
    auto* farGlass = transparent("far", 10.0f, 0);
    // The furthest of the three, so by depth alone it would be drawn before the others. The higher
    // sorting order puts it last.
    auto* onTop = transparent("onTop", 30.0f, 5);
    auto* wall = AddMesh("wall", Triangle(0.0f));
    auto* late = AddMesh("late", Triangle(0.0f));
    // Later than the default queue, but still ahead of the transparent materials.
    late->material().renderQueue = 2100;
    Frame();
    const auto& draws = backend_.frameDraws();
    ASSERT_EQ(draws.size(), 5u);
    // Tells the transparent draws apart by their depth, since each was given its own z.
    const auto z = [&](std::size_t i) { return draws[i].model[3].z; };
    EXPECT_EQ(z(0), wall->transform().position().z);
    EXPECT_EQ(draws[1].model, late->transform().localToWorldMatrix());
    EXPECT_EQ(z(2), farGlass->transform().position().z);
    EXPECT_EQ(z(3), nearGlass->transform().position().z);
    EXPECT_EQ(z(4), onTop->transform().position().z);
}

TEST_F(RenderSceneTest, MeshesUploadOnceUntilChangedAndAreFreedWithTheirOwners) {
    auto mesh = Triangle(0.0f);
    auto* r = AddMesh("Mesh", mesh);
    AddMesh("Shared", mesh);
    Frame();
    Frame();
    // Two renderers share the mesh and two frames have run, yet one upload serves them all.
    EXPECT_EQ(backend_.meshUploadCount(), 1u);
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    Frame();
    EXPECT_EQ(backend_.meshUploadCount(), 2u);
    // The new upload replaces the old one instead of adding a second live mesh.
    EXPECT_EQ(backend_.liveMeshCount(), 1u);

    // The test's own reference must go too, or the mesh would outlive its renderers.
    mesh.reset();
    scene().DestroyImmediate(&r->gameObject());
    scene().DestroyImmediate(scene().FindByName("Shared"));
    // The count is read after another frame, which gives the renderer a chance to notice that the
    // mesh is gone.
    Frame();
    EXPECT_EQ(backend_.liveMeshCount(), 0u);
}

TEST_F(RenderSceneTest, BrokenMeshIsReportedAndNotDrawn) {
    auto bad = Triangle(0.0f);
    // The triangle has 3 vertices, so index 7 points past the end.
    bad->SetTriangles({0, 1, 7});
    AddMesh("Bad", bad);
    testsupport::LogCapture log;
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(log.Contains("index 7 is out of range"));
    Frame();
    EXPECT_EQ(log.Count("out of range"), 1); // once per version, not every frame
}

TEST_F(RenderSceneTest, NoCameraClearsToBlackAndWarnsOnce) {
    AddMesh("Mesh", Triangle(0.0f));
    camera_->gameObject().SetActive(false);
    testsupport::LogCapture log;
    EXPECT_TRUE(Frame().empty());
    Frame();
    EXPECT_EQ(log.Count("no active camera"), 1);
    // Without a camera there is no background colour to take, so black is used.
    EXPECT_EQ(backend_.frameSetup().clearColor, glm::vec4(0, 0, 0, 1));
}

TEST_F(RenderSceneTest, FrameSetupTakesTheCameraColourAndTheFirstLight) {
    camera_->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    auto* light = scene().CreateObject("Directional Light")->AddComponent<Light>();
    light->color = {1.0f, 0.5f, 0.25f};
    light->intensity = 2.0f;
    light->transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    Frame();
    const platform::FrameSetup& setup = backend_.frameSetup();
    EXPECT_EQ(setup.clearColor, camera_->backgroundColor);
    // The light colour arrives already multiplied by the intensity: (1, 0.5, 0.25) * 2.
    EXPECT_EQ(setup.lightColor, glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_NEAR(glm::distance(setup.lightDirection, light->transform().forward()), 0.0f, 1e-6f);
}

TEST_F(RenderSceneTest, SpriteFlipMirrorsTheTextureCoordinates) {
    auto* sprite = scene().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->material().mainTextureScale = {2.0f, 3.0f};
    sprite->material().mainTextureOffset = {0.5f, 0.25f};
    // No texture is assigned, and the sprite is still drawn. The flip shows up in the texture
    // scale and offset, on the x axis alone.
    sprite->flipX = true;
    const auto& draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    // u' = (1 - u) * 2 + 0.5: u = 0 maps to 2.5 and u = 1 to 0.5.
    EXPECT_EQ(draws[0].textureScale, glm::vec2(-2.0f, 3.0f));
    EXPECT_EQ(draws[0].textureOffset, glm::vec2(2.5f, 0.25f));
}

TEST_F(RenderSceneTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Shared");
    auto* a = AddMesh("A", Triangle(0.0f));
    auto* b = AddMesh("B", Triangle(0.0f));
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // material() gives this renderer a copy of its own to change; b keeps drawing with the shared
    // one.
    a->material().greyscale = 1.0f;
    EXPECT_EQ(shared->greyscale, 0.0f);
    const auto& draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].greyscale, 1.0f);
    EXPECT_EQ(draws[1].greyscale, 0.0f);
}

TEST_F(RenderSceneTest, TextIsDrawnAsAWideSpriteOfTheLineHeight) {
    auto* text = scene().CreateObject("Label")->AddComponent<TextRenderer>();
    text->text = "Sandpath";
    text->characterSize = 2.0f;
    const auto& draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NE(draws[0].texture, 0u);
    // The height comes from characterSize, while the width follows from the text, so just a lower
    // limit is checked for it.
    EXPECT_FLOAT_EQ(text->size.y, 2.0f);
    EXPECT_GT(text->size.x, 4.0f);
    text->text.clear();
    // Cleared text produces no draw at all, not an empty quad.
    EXPECT_TRUE(Frame().empty());
}

} // namespace

namespace {

// A painted texture makes its pixels when they are first read, once, and the
// same as painting at once would; drawing it with the null renderer, which
// samples nothing, never makes them.
TEST_F(RenderSceneTest, PaintedTexturesArePaintedWhenReadAndNeverForTheNullRenderer) {
    // Counts painter calls, one for each pixel. The painter holds it by reference, so it must
    // outlive the textures below.
    int calls = 0;
    const Texture::Painter paint = [&calls](float u, float v) {
        ++calls;
        return glm::vec4(u, v, 0.5f, 1.0f);
    };
    auto drawn = Texture::Painted(8, 4, "Drawn", paint);
    auto* sprite = scene().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = drawn;
    sprite->size = {1.0f, 1.0f};
    ASSERT_EQ(Frame().size(), 1u);
    ASSERT_NE(backend_.frameDraws()[0].texture, 0u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(drawn->width(), 8);
    EXPECT_EQ(drawn->height(), 4);

    // The reference image uses the painter's own coordinates, x / width and y / height: pixel (5,
    // 3) gets u = 0.625 and v = 0.75.
    auto eager = std::make_shared<Texture>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) eager->SetPixel(x, y, glm::vec4(x / 8.0f, y / 4.0f, 0.5f, 1.0f));
    const int before = calls;
    EXPECT_EQ(drawn->GetPixel(5, 3), eager->GetPixel(5, 3));
    // Reading one pixel paints the whole image, 8 * 4 = 32 calls.
    EXPECT_EQ(calls - before, 32);
    EXPECT_EQ(drawn->image().pixels().size(), eager->image().pixels().size());
    EXPECT_TRUE(
        std::equal(drawn->image().pixels().begin(), drawn->image().pixels().end(), eager->image().pixels().begin()));
    // Reading the full image afterwards must not paint it again.
    EXPECT_EQ(calls - before, 32);
    // A write first paints the rest, then lands on top.
    auto written = Texture::Painted(2, 2, "Written", paint);
    written->SetPixel(0, 0, glm::vec4(1.0f));
    EXPECT_EQ(written->GetPixel(0, 0), glm::vec4(1.0f));
    // Pixel (1, 1) of a 2 by 2 image has u = v = 0.5, the same as pixel (4, 2) of the 8 by 4 one.
    EXPECT_EQ(written->GetPixel(1, 1), eager->GetPixel(4, 2));
}

// A backend that keeps a picture of the static layers: the draws sent into
// it are listed apart from the frame's own.
class KeepingBackend : public platform::NullRenderBackend {
public:
    // Makes the renderer use the kept-layer calls below.
    bool keepsLayers() const override { return true; }
    void BeginFrame(const platform::FrameSetup& setup) override {
        NullRenderBackend::BeginFrame(setup);
        // Cleared every frame, so a filled list means the picture was redrawn in this very frame.
        kept.clear();
        copies = 0;
    }
    void BeginKeptLayer() override { intoKept_ = true; }
    void EndKeptLayer() override { intoKept_ = false; }
    void DrawKeptLayer() override { ++copies; }
    // Draws sent between BeginKeptLayer and EndKeptLayer skip the base class, so they are missing
    // from frameDraws().
    void Draw(const platform::DrawCall& call) override {
        if (intoKept_)
            kept.push_back(call);
        else
            NullRenderBackend::Draw(call);
    }

    std::vector<platform::DrawCall> kept; // drawn into the picture this frame
    // How often the picture was copied into the current frame.
    int copies = 0;

private:
    bool intoKept_ = false;
};

class KeptLayerTest : public ::testing::Test {
protected:
    KeptLayerTest() {
        engine_.input().screenSize = {540.0f, 960.0f};
        renderer_.Attach(engine_);
        camera_ = scene().CreateObject("Main Camera")->AddComponent<Camera>();
        camera_->transform().setPosition({0.0f, 0.0f, -20.0f});
        // One static and one moving object, the smallest scene in which the two paths can be told
        // apart.
        rock_ = AddMesh("Rock", Triangle(1.0f), true);
        miner_ = AddMesh("Miner", Triangle(0.0f), false);
    }
    Scene& scene() { return engine_.scene(); }
    MeshRenderer* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, bool staticLayer) {
        auto* r = scene().CreateObject(name)->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->staticLayer = staticLayer;
        return r;
    }
    void Frame() { engine_.Frame(1.0f / 60.0f); }

    KeepingBackend backend_;
    Engine engine_;
    SceneRenderer renderer_{backend_};
    Camera* camera_ = nullptr;
    MeshRenderer* rock_ = nullptr;
    MeshRenderer* miner_ = nullptr;
};

TEST_F(KeptLayerTest, StaticLayersAreDrawnAgainOnlyWhenTheyOrTheCameraChange) {
    // The first frame has no picture yet, so the rock is drawn into it and the picture is copied
    // once.
    Frame();
    ASSERT_EQ(backend_.kept.size(), 1u);
    EXPECT_EQ(glm::vec3(backend_.kept[0].model[3]), rock_->transform().position());
    ASSERT_EQ(backend_.frameDraws().size(), 1u);
    EXPECT_EQ(backend_.copies, 1);

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool redraws;
    };
    // The changes add up: each case runs on the scene the previous one left. The last removes the
    // only static object, so it has to stay last.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"a moving miner",
         [this] {
             // The miner is not part of the picture, so moving it leaves the picture valid.
             miner_->transform().setPosition({3.0f, 2.0f, 0.0f});
         },
         false},
        {"a cut rock",
         [this] {
             // The mesh object stays the same and just its vertices change, so comparing pointers
             // would miss this.
             rock_->mesh->SetVertices({{0, 0, 1}, {2, 0, 1}, {0, 2, 1}});
         },
         true},
        {"a moved camera",
         [this] {
             // The picture was drawn from the old viewpoint, so it no longer fits even though no
             // rock has changed.
             camera_->transform().setPosition({1.0f, 0.0f, -20.0f});
         },
         true},
        {"a recoloured rock",
         [this] {
             // A material change alone, without new geometry, must also redraw the picture.
             rock_->material().color = {1, 0, 0, 1};
         },
         true},
        {"a rock gone", [this] { rock_->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        // The counter runs on from frame to frame, so each case looks at the difference.
        const std::size_t before = renderer_.keptLayerRedraws();
        c.apply();
        Frame();
        EXPECT_EQ(renderer_.keptLayerRedraws() - before, c.redraws ? 1u : 0u) << c.change;
        EXPECT_EQ(backend_.kept.empty(), !c.redraws) << c.change;
        // The miner is always drawn over the copy.
        ASSERT_EQ(backend_.frameDraws().size(), 1u) << c.change;
    }
    // With no static layer left there is nothing to copy.
    EXPECT_EQ(backend_.copies, 0);
}

TEST_F(KeptLayerTest, StaticLayersDrawnAfterBlendedOnesStayInTheFrame) {
    auto* glass = AddMesh("Glass", Triangle(2.0f), true);
    // Static but blended: it has to be drawn over the miner, and inside the picture it would end
    // up beneath it.
    glass->material().blend = platform::BlendMode::Alpha;
    glass->material().renderQueue = Material::kTransparentQueue;
    auto* late = AddMesh("Late rock", Triangle(3.0f), true);
    // Opaque and static, but queued after the glass. Moving it into the picture would draw it
    // before the glass and change the result.
    late->material().renderQueue = Material::kTransparentQueue + 100;
    Frame();
    // Just the ordinary rock, which comes before anything blended, goes into the picture.
    ASSERT_EQ(backend_.kept.size(), 1u);
    EXPECT_EQ(glm::vec3(backend_.kept[0].model[3]), rock_->transform().position());
    // Miner, glass, then the late rock, in the order they were always drawn.
    ASSERT_EQ(backend_.frameDraws().size(), 3u);
    EXPECT_EQ(backend_.frameDraws()[1].blend, platform::BlendMode::Alpha);
    // The late rock is the opaque draw that follows the glass.
    EXPECT_EQ(backend_.frameDraws()[2].blend, platform::BlendMode::Opaque);
}

TEST_F(RenderSceneTest, ABackendWithoutAKeptLayerGetsEveryDrawEachFrame) {
    AddMesh("Rock", Triangle(1.0f))->staticLayer = true;
    AddMesh("Miner", Triangle(0.0f));
    // The null backend keeps no layers, so the static rock is sent again in each of the three
    // frames and no picture redraw is counted.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame().size(), 2u);
    EXPECT_EQ(renderer_.keptLayerRedraws(), 0u);
}

} // namespace

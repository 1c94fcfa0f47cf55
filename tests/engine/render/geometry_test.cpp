/*
 * Checks the data that drawing starts from: mesh normals, bounds and validation, material
 * properties set by name, texture pixels, and the quads a line turns into. Most tests build one
 * object directly and need no engine. The line tests create a scene, because the line hands its
 * render items over for a given camera. Bad input is expected to leave a usable object and a log
 * message, which is read through a log capture.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProceduralTextures.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

// The normal follows the cross product of the edges: (1, 0, 0) x (1, 1, 0) = (0, 0, 1). Swapping
// two indices turns it to -z.
TEST(RenderMesh, NormalsFollowTheWinding) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    m.RecalculateNormals();
    for (const glm::vec3& n : m.normals()) EXPECT_EQ(n, glm::vec3(0, 0, 1));
    m.SetTriangles({0, 2, 1});
    m.RecalculateNormals();
    EXPECT_EQ(m.normals()[0], glm::vec3(0, 0, -1));
    // The new triangle list replaced the old one, so vertex 3 lost its triangle. Its normal must
    // be zero, not the old value or NaN.
    EXPECT_EQ(m.normals()[3], glm::vec3(0.0f)); // used by no triangle
}

TEST(RenderMesh, BoundsHoldEveryVertex) {
    Mesh m;
    m.SetVertices({{1, -2, 3}, {-4, 5, 0}, {2, 2, -7}});
    m.RecalculateBounds();
    // Each component comes from a different vertex, so no single vertex equals this corner.
    EXPECT_EQ(m.bounds().min, glm::vec3(-4, -2, -7));
    EXPECT_EQ(m.bounds().max, glm::vec3(2, 5, 3));
}

TEST(RenderMesh, ValidateNamesTheProblem) {
    struct Case {
        std::function<void(Mesh&)> change;
        const char* problem; // empty: valid
    };
    // Against 3 vertices, one normal and two uvs are too few and four colours too many. Index 3 is
    // the first one out of range.
    const Case cases[] = {
        {[](Mesh&) {}, ""},
        {[](Mesh& m) {
             m.SetNormals({{0, 0, 1}});
         },
         "normals"},
        {[](Mesh& m) {
             m.SetUV({{0, 0}, {1, 1}});
         },
         "uv"},
        {[](Mesh& m) { m.SetColors(std::vector<glm::vec4>(4)); }, "colors"},
        {[](Mesh& m) {
             m.SetTriangles({0, 1});
         },
         "multiple of 3"},
        {[](Mesh& m) {
             m.SetTriangles({0, 1, 3});
         },
         "index 3"},
    };
    // Every case starts from a fresh valid triangle, so the reported problem comes from its own
    // change. Messages are matched by a fragment, not in full.
    for (const Case& c : cases) {
        Mesh m;
        m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m.SetTriangles({0, 1, 2});
        c.change(m);
        const std::string problem = m.Validate();
        if (*c.problem == '\0')
            EXPECT_TRUE(problem.empty()) << problem;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(RenderMaterial, NamedPropertiesAndUnknownNames) {
    Material m("M");
    auto tex = std::make_shared<Texture>(2, 2);
    m.SetTexture("_MainTex", tex);
    m.SetColor("_Color", {1, 0, 0, 1});
    m.SetTextureScale("_MainTex", {0.1f, -0.1f});
    // The named setters write the same values that the plain members expose.
    EXPECT_EQ(m.mainTexture, tex);
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.mainTextureScale, glm::vec2(0.1f, -0.1f));
    m.EnableKeyword("_NORMALMAP");
    EXPECT_TRUE(m.IsKeywordEnabled("_NORMALMAP"));
    m.DisableKeyword("_NORMALMAP");
    EXPECT_FALSE(m.IsKeywordEnabled("_NORMALMAP"));

    // Unknown names are logged: a set changes nothing, which the last check confirms for the
    // colour, and a get returns null.
    testsupport::LogCapture log;
    m.SetColor("_Tint", {0, 0, 0, 1});
    EXPECT_EQ(m.GetTexture("_Nope"), nullptr);
    EXPECT_TRUE(log.Contains("material M: no property _Tint"));
    EXPECT_TRUE(log.Contains("no property _Nope"));
    EXPECT_EQ(m.color, glm::vec4(1, 0, 0, 1));
}

TEST(RenderTexture, BadSizeIsLoggedAndPixelsWrap) {
    testsupport::LogCapture log;
    Texture t(0, -3, "Broken");
    // Both invalid sides become 1, so the texture still has a pixel.
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.height(), 1);
    EXPECT_TRUE(log.Contains("texture Broken: size 0 is invalid"));
    Texture w(4, 4);
    // Coordinates wrap in both directions: in a 4 by 4 texture x = -1 becomes 3 and y = 5 becomes
    // 1. The remainder operator alone would give -1 for x.
    w.SetPixel(-1, 5, {1, 0, 0, 1});
    EXPECT_EQ(w.GetPixel(3, 1), glm::vec4(1, 0, 0, 1));
}

TEST(RenderTexture, ProceduralTexturesAreStableAndNotFlat) {
    const auto a = ProceduralTextures::Sand(64), b = ProceduralTextures::Sand(64);
    // Two separate calls must give identical pixels.
    EXPECT_EQ(a->image().pixels(), b->image().pixels());
    for (const auto& t : {a, ProceduralTextures::Rock(64), ProceduralTextures::Background(64)})
        EXPECT_GT(t->image().DistinctColourCount(), 20u) << t->name;
}

class RenderLineTest : public ::testing::Test {
protected:
    RenderLineTest() {
        camera_ = engine_.scene().CreateObject("Camera")->AddComponent<Camera>();
        line_ = engine_.scene().CreateObject("Line")->AddComponent<LineRenderer>();
    }
    // Asks the line for its items afresh on each call, so changes made between calls show up.
    std::vector<RenderItem> Items() {
        std::vector<RenderItem> items;
        line_->AppendRenderItems(*camera_, items);
        return items;
    }
    Engine engine_;
    Camera* camera_ = nullptr;
    LineRenderer* line_ = nullptr;
};

TEST_F(RenderLineTest, OneQuadPerSegmentOfTheWidth) {
    line_->width = 0.5f;
    line_->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    const Mesh& m = *items[0].mesh;
    // Two segments at two triangles each give 12 indices; closing the loop adds a third segment
    // and makes 18.
    EXPECT_EQ(m.triangles().size(), 12u);
    EXPECT_EQ(m.bounds().min, glm::vec3(0.0f, -0.25f, 0.0f));
    // The half width of 0.25 is added across a segment, not along it. The upright segment reaches
    // x = 4.25 but still ends at y = 3.
    EXPECT_EQ(m.bounds().max, glm::vec3(4.25f, 3.0f, 0.0f));
    line_->loop = true;
    EXPECT_EQ(Items()[0].mesh->triangles().size(), 18u);
}

TEST_F(RenderLineTest, FewerThanTwoDistinctPointsDrawNothing) {
    line_->SetPositions({{1, 1, 0}});
    EXPECT_TRUE(Items().empty());
    // Two equal points make a segment with no length and so no direction to widen across.
    line_->SetPositions({{1, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(Items().empty());
}

} // namespace

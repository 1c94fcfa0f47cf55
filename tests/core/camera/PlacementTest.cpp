/*
 * Checks where the game camera stands and how screen points map to world points. The first tests
 * feed screen ratios to CameraPlacement::Place and compare distance and height with formulas
 * worked out separately here. The round trip builds a small scene with a camera and a
 * CameraScript, then sends points through ScreenMapping in both directions. The level is 40 units
 * wide throughout, centred on x = 20.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/camera/CameraPlacement.h"
#include "core/camera/CameraScript.h"
#include "core/camera/ScreenMapping.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace {

// The world width the camera shows at the play plane z = 0.
float VisibleWidth(const CameraPlacement::Result& r, float fov) {
    // Place puts the camera at negative z, hence the sign flip.
    return 2.0f * -r.position.z * std::tan(fov * 0.5f * 0.017453292f) * r.aspect;
}

// Inverts VisibleWidth: a width of 40 needs a visible height of 40 / aspect, about 71.1 units at
// aspect 0.5625, and the distance is that height over twice the tangent of the half angle.
float EightCellDistance(float aspect, float fov) {
    return (40.0f / aspect) / (2.0f * std::tan(fov * 0.5f * 0.017453292f));
}

struct ScreenCase {
    const char* name;
    float ratio;
    const char* screenClass;
    float extraDistance; // beyond the distance at which 40 units fill the width
    float liftAtEight;   // y beyond D / 2.25 (for the tall class: its own formula)
};

class CameraScreenClasses : public testing::TestWithParam<ScreenCase> {};

TEST_P(CameraScreenClasses, EightCellsAcrossWithTheClassOffsets) {
    const ScreenCase& c = GetParam();
    CameraPlacement::Input in;
    in.cameraAspect = in.screenRatio = c.ratio;
    CameraPlacement::Result r = CameraPlacement::Place(in);
    EXPECT_EQ(std::string(r.screenClass), c.screenClass);
    EXPECT_LE(r.aspect, 0.5625f);
    // Uses the returned aspect, not the case's ratio: the 0.75 tablet must come back with at most
    // 0.5625.
    const float D = EightCellDistance(r.aspect, in.fieldOfView);
    EXPECT_NEAR(-r.position.z, D + c.extraDistance, 1e-3f);
    // At the bare distance the 40 units of the level fill the width exactly.
    if (c.extraDistance == 0.0f) {
        EXPECT_NEAR(VisibleWidth(r, in.fieldOfView), 40.0f, 1e-3f);
    }
    // The tall class divides by 3.25 and adds 14, so its liftAtEight of 0 is never read.
    const float expectY = std::string(c.screenClass) == "iPhone X" ? D / 3.25f + 14.0f : D / 2.25f + c.liftAtEight;
    EXPECT_NEAR(r.position.y, expectY, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraScreenClasses,
                         testing::Values(ScreenCase{"tablet_3_by_4", 0.75f, "iPad width", 10.0f, 7.0f},
                                         ScreenCase{"phone_9_by_16", 0.5625f, "iPhone 6", 8.0f, 4.0f},
                                         ScreenCase{"tall_9_by_20", 0.45f, "iPhone X", 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPlacementZoom, DollHouseZoomOnATallScreenLowersTheCamera) {
    CameraPlacement::Input in;
    in.cameraAspect = in.screenRatio = 0.45f;
    in.zoomToFitCellsX = 6.5f;
    CameraPlacement::Result r = CameraPlacement::Place(in);
    // The zoom widens the half angle by 8 / 6.5, about 1.23, which shortens D; the lift also drops
    // by 5.525, leaving 8.475 above D / 3.25.
    const float t = std::tan(in.fieldOfView * 0.5f * 0.017453292f * 8.0f / 6.5f);
    const float D = (40.0f / 0.45f) / (2.0f * t);
    EXPECT_NEAR(r.position.y, D / 3.25f + 14.0f - 5.525f, 1e-3f);
}

class CameraRoundTrip : public testing::TestWithParam<glm::vec2> {};

TEST_P(CameraRoundTrip, ScreenPointMapsToTheWorldPointShownThere) {
    engine::Engine engine;
    engine.input().screenSize = GetParam();
    engine::GameObject* camObject = engine.scene().CreateObject("Main Camera");
    camObject->tag = "MainCamera";
    auto* camera = camObject->AddComponent<engine::Camera>();
    camObject->transform().setPosition({20.0f, 0.0f, 0.0f});
    auto* script = engine.scene().CreateObject("CameraRig")->AddComponent<CameraScript>();
    ASSERT_EQ(CameraScript::instance, script);
    ScreenMapping mapping(camera);
    for (glm::vec2 world : {glm::vec2(0.0f, 10.0f), glm::vec2(40.0f, 76.0f), glm::vec2(17.3f, 42.1f)}) {
        glm::vec2 back = mapping.ScreenToWorld(mapping.WorldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
    // The level's left and right edges at the camera's height sit inside the screen.
    glm::vec3 p = camera->transform().position();
    // At 1080 by 2400 the ratio is 0.45, where 40 units fill the width exactly, so both edges land
    // on the screen border and need half a pixel of slack for rounding.
    EXPECT_GE(mapping.WorldToScreen({0.0f, p.y}).x, -0.5f);
    EXPECT_LE(mapping.WorldToScreen({40.0f, p.y}).x, GetParam().x + 0.5f);
    glm::vec2 centre = mapping.ScreenToWorld(GetParam() * 0.5f);
    EXPECT_NEAR(centre.x, 20.0f, 1e-3f);
    EXPECT_NEAR(centre.y, p.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraRoundTrip,
                         testing::Values(glm::vec2(1080, 1920), glm::vec2(1080, 2400), glm::vec2(1536, 2048)));

} // namespace

/*
 * Checks how a camera maps between world points and screen pixels, and which camera counts as the
 * main one. The fixture fixes a 540 by 960 screen and creates one camera; each test then sets its
 * pose and compares projected points with values worked out by hand or with a round trip. Screen
 * points are turned back into world points on the plane z = 0, and the result is empty when the
 * ray does not reach it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace {

using engine::Camera;

struct CameraPose {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    glm::vec3 position;
    // In degrees, about x, y and z.
    glm::vec3 euler;
};

// Serves both TEST_P and TEST_F. The TEST_F tests have no parameter, so they must not call
// GetParam().
class RenderCameraTest : public ::testing::TestWithParam<CameraPose> {
protected:
    RenderCameraTest() {
        // Puts the screen centre at (270, 480), the pixel the tests below expect for a point
        // straight ahead.
        engine_.input().screenSize = {540.0f, 960.0f};
        camera_ = engine_.scene().CreateObject("Main Camera")->AddComponent<Camera>();
    }
    engine::Engine engine_;
    Camera* camera_ = nullptr;
};

TEST_P(RenderCameraTest, ScreenPointsRoundTripThroughThePlaneZZero) {
    camera_->transform().setPosition(GetParam().position);
    camera_->transform().setEulerAngles(GetParam().euler);
    for (const glm::vec2 screen :
         {glm::vec2(270, 480), glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(13.5f, 801.25f)}) {
        const auto world = camera_->ScreenToWorldPoint(screen);
        // Stops here on an empty result, as the lines below dereference it.
        ASSERT_TRUE(world.has_value()) << screen.x << "," << screen.y;
        EXPECT_FLOAT_EQ(world->z, 0.0f);
        const glm::vec3 back = camera_->WorldToScreenPoint(*world);
        EXPECT_NEAR(back.x, screen.x, 0.01f);
        EXPECT_NEAR(back.y, screen.y, 0.01f);
        // A positive z means the point lies in front of the camera.
        EXPECT_GT(back.z, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, RenderCameraTest,
                         ::testing::Values(CameraPose{"Level", {20.0f, 31.4f, -69.6f}, {0, 0, 0}},
                                           CameraPose{"Tilted", {20.0f, 50.0f, -60.0f}, {20.0f, 0.0f, 0.0f}},
                                           CameraPose{"Turned", {-5.0f, 10.0f, -30.0f}, {0.0f, 15.0f, 10.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderCameraTest, WorldAxesKeepTheirScreenDirections) {
    camera_->transform().setPosition({20.0f, 30.0f, -70.0f});
    const glm::vec3 centre = camera_->WorldToScreenPoint({20.0f, 30.0f, 0.0f});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    // z is the distance along the view in world units, not a normalised depth: from -70 to 0 is
    // 70.
    EXPECT_NEAR(centre.z, 70.0f, 1e-3f);
    // +x to the right and +y up: the picture is not mirrored.
    EXPECT_GT(camera_->WorldToScreenPoint({25.0f, 30.0f, 0.0f}).x, centre.x);
    EXPECT_GT(camera_->WorldToScreenPoint({20.0f, 35.0f, 0.0f}).y, centre.y);
    // Nearer things look further from the centre.
    EXPECT_LT(camera_->WorldToScreenPoint({0.0f, 30.0f, -1.0f}).x, camera_->WorldToScreenPoint({0.0f, 30.0f, 0.0f}).x);
}

TEST_F(RenderCameraTest, VerticalFieldOfViewSpansTheScreenHeight) {
    camera_->fieldOfView = 90.0f;
    camera_->transform().setPosition({0.0f, 0.0f, -10.0f});
    // At distance 10 a 90 degree view is 20 units high.
    EXPECT_NEAR(camera_->WorldToScreenPoint({0.0f, 10.0f, 0.0f}).y, 960.0f, 0.01f);
    // Half the width at that distance is 10 * 540 / 960 = 5.625 units, which lands on the right
    // edge.
    EXPECT_NEAR(camera_->WorldToScreenPoint({10.0f * 540.0f / 960.0f, 0.0f, 0.0f}).x, 540.0f, 0.01f);
}

TEST_F(RenderCameraTest, RaysThatMissThePlaneGiveNoPoint) {
    camera_->transform().setPosition({0.0f, 0.0f, -10.0f});
    camera_->transform().setEulerAngles({0.0f, 180.0f, 0.0f}); // looking away from z = 0
    EXPECT_FALSE(camera_->ScreenToWorldPoint({270.0f, 480.0f}).has_value());
    camera_->transform().setEulerAngles({90.0f, 0.0f, 0.0f}); // looking along the plane
    // The centre pixel matters: its ray stays at z = -10, while one above or below the centre
    // would lean towards or away from the plane.
    EXPECT_FALSE(camera_->ScreenToWorldPoint({270.0f, 480.0f}).has_value());
}

TEST_F(RenderCameraTest, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
    auto* other = engine_.scene().CreateObject("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::FindMain(engine_.scene()), camera_);
    camera_->gameObject().tag = "Untagged";
    other->gameObject().tag = "MainCamera";
    // The tag wins over creation order, as this camera was made second.
    EXPECT_EQ(Camera::FindMain(engine_.scene()), other);
    other->gameObject().SetActive(false);
    // With the tagged camera inactive, an untagged active one is still found.
    EXPECT_EQ(Camera::FindMain(engine_.scene()), camera_);
    camera_->setEnabled(false);
    // A disabled component is skipped like an inactive object, so callers must expect null.
    EXPECT_EQ(Camera::FindMain(engine_.scene()), nullptr);
}

} // namespace

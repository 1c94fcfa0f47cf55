/*
 * Checks two ways of placing things by pixel: a widget in the world in front of a camera, and a
 * rectangle anchored to the screen. The first test places a widget, projects it back through the
 * same camera and compares pixels; the second compares the corners of a rectangle on two screen
 * sizes.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "screens/widgets/ScreenAnchor.h"
#include "screens/widgets/ScreenCanvas.h"

namespace {

struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
    float fieldOfView;
};

} // namespace

// A widget put at a pixel must show at that pixel, one pixel wide per
// UnitsPerPixel, whatever the camera's pose.
TEST(ScreenCanvas, PlacedPointsProjectBackToTheirPixels) {
    engine::Engine engine;
    engine.input().screenSize = {540.0f, 960.0f};
    auto* camera = engine.scene().CreateObject("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* widget = engine.scene().CreateObject("Widget");
    const Pose poses[] = {{{20.0f, 40.0f, -70.0f}, {0.0f, 0.0f, 0.0f}, 60.0f},
                          {{0.0f, 0.0f, 0.0f}, {10.0f, -5.0f, 0.0f}, 45.0f},
                          {{-3.0f, 8.0f, -20.0f}, {-4.0f, 20.0f, 3.0f}, 75.0f}};
    const glm::vec2 pixels[] = {{0.0f, 0.0f}, {270.0f, 480.0f}, {539.0f, 959.0f}, {12.5f, 700.0f}};
    // The poses run from an unturned camera to one turned about all three axes, each with its own
    // field of view, so a placement that ignores rotation fails.
    for (const Pose& pose : poses) {
        camera->transform().setPosition(pose.position);
        camera->transform().setEulerAngles(pose.euler);
        camera->fieldOfView = pose.fieldOfView;
        // Taken after the field of view is set, because the size of a pixel depends on it.
        const float units = ScreenCanvas::UnitsPerPixel(*camera);
        for (const glm::vec2 pixel : pixels) {
            ScreenCanvas::Place(widget->transform(), *camera, pixel);
            const glm::vec3 shown = camera->WorldToScreenPoint(widget->transform().position());
            EXPECT_NEAR(shown.x, pixel.x, 0.01f);
            EXPECT_NEAR(shown.y, pixel.y, 0.01f);
            // The z of a projected point is its depth before the camera, the same for each pixel.
            EXPECT_NEAR(shown.z, ScreenCanvas::distance, 1e-4f);
            // One pixel to the widget's right is one pixel to the right on screen.
            const glm::vec3 step = widget->transform().TransformPoint({units, 0.0f, 0.0f});
            EXPECT_NEAR(camera->WorldToScreenPoint(step).x, pixel.x + 1.0f, 0.01f);
        }
    }
}

TEST(ScreenAnchor, RectIsCentredOnTheAnchoredPointOfAnyScreen) {
    engine::Engine engine;
    auto* anchor = engine.scene().CreateObject("Button")->AddComponent<ScreenAnchor>();
    anchor->anchor = {1.0f, 1.0f};
    anchor->offset = {-80.0f, -40.0f};
    anchor->size = {136.0f, 60.0f};
    const struct {
        glm::vec2 screen;
        glm::vec2 min, max;
    } cases[] = {{{540.0f, 960.0f}, {392.0f, 890.0f}, {528.0f, 950.0f}},
                 {{1080.0f, 1920.0f}, {932.0f, 1850.0f}, {1068.0f, 1910.0f}}};
    for (const auto& c : cases) {
        // On 540 x 960 the anchor (1, 1) is the point (540, 960); the offset moves it to (460,
        // 920), and half the size, (68, 30), gives (392, 890) to (528, 950).
        const ScreenAnchor::Rect rect = anchor->PixelRect(c.screen);
        EXPECT_EQ(rect.min, c.min);
        EXPECT_EQ(rect.max, c.max);
        // The far corner counts as inside; half a pixel further right does not.
        EXPECT_TRUE(rect.Contains(c.max));
        EXPECT_FALSE(rect.Contains(c.max + glm::vec2(0.5f, 0.0f)));
    }
}

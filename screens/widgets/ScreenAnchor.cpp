/*
 * Turns an anchored pixel rectangle into a place and size in front of the main camera, recomputed
 * on each late update so it follows camera and screen changes. PixelRect gives the same rectangle
 * for hit tests.
 */
#include "screens/widgets/ScreenAnchor.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "screens/widgets/ScreenCanvas.h"

// The defaults on a 1000 by 2000 screen give a centre of (500, 1000) and a rectangle from (450,
// 980) to (550, 1020).
ScreenAnchor::Rect ScreenAnchor::PixelRect(glm::vec2 screen) const {
    const glm::vec2 centre = anchor * screen + offset;
    return {centre - size * 0.5f, centre + size * 0.5f};
}

void ScreenAnchor::LateUpdate() {
    const engine::Camera* camera = engine::Camera::FindMain(scene());
    if (!camera) return;
    ScreenCanvas::Place(transform(), *camera, anchor * camera->pixelSize() + offset);
    const float units = ScreenCanvas::UnitsPerPixel(*camera);
    if (auto* text = gameObject().GetComponent<engine::TextRenderer>()) text->characterSize = size.y * units;
    else if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->size = size * units;
}

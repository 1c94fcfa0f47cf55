/*
 * Converts between screen pixels, canvas units and the world, and picks the canvases to draw.
 * Screen canvases convert by scaleFactor alone; world canvases go through CanvasToWorld and the
 * main camera. UpdateLayout rewrites the rectangles of widgets below, so it has to run before
 * their positions are read.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"

namespace engine::ui {

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

glm::vec2 Canvas::screenSize() const { return scene().engine().input().screenSize; }

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    const glm::vec2 screen = screenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float byWidth = screen.x / referenceResolution.x;
    // The smaller ratio wins. With the default fields a 1080x1920 screen gives min(1, 1.33) = 1,
    // while a 1920x1080 one gives min(1.78, 0.75) = 0.75 and a canvas of 2560x1440 units.
    const float byHeight = screen.y / (referenceResolution.y * minimumHeightShare);
    return std::min(byWidth, byHeight);
}

float Canvas::textPixelsPerUnit() const {
    return renderMode == RenderMode::WorldSpace ? worldPixelsPerUnit : scaleFactor();
}

glm::vec2 Canvas::size() const {
    if (renderMode == RenderMode::WorldSpace) return worldSize;
    return screenSize() / scaleFactor();
}

UIRect Canvas::SafeRect() const {
    const glm::vec4 insets =
        renderMode == RenderMode::ScreenSpace ? scene().engine().input().safeAreaInsets : glm::vec4(0.0f);
    const float s = scaleFactor();
    // Insets are in pixels: x and y move the lower left corner inwards, z and w the upper right
    // one.
    return {glm::vec2(insets.x, insets.y) / s, size() - glm::vec2(insets.z, insets.w) / s};
}

Camera* Canvas::worldCamera() const { return Camera::FindMain(scene()); }

glm::mat4 Canvas::CanvasToWorld() const {
    // Applied to a point in reverse: the pivot is shifted to the origin, then units are scaled,
    // then the object's transform applies. With the defaults (500, 500) lands on the object and
    // (1000, 500) lies 5 local units along its x axis.
    glm::mat4 m = transform().localToWorldMatrix();
    m = glm::scale(m, glm::vec3(worldUnitsPerUnit, worldUnitsPerUnit, 1.0f));
    return glm::translate(m, glm::vec3(-worldPivot * worldSize, 0.0f));
}

bool Canvas::ScreenToCanvas(glm::vec2 pixel, glm::vec2& out) const {
    if (renderMode == RenderMode::ScreenSpace) {
        out = pixel / scaleFactor();
        return true;
    }
    const Camera* camera = worldCamera();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(pixel);
    const glm::mat4 toCanvas = glm::inverse(CanvasToWorld());
    // In its own units the canvas is the plane z = 0. The w of 1 lets translation move the origin,
    // the 0 keeps it off the direction.
    const glm::vec3 o = toCanvas * glm::vec4(ray.origin, 1.0f);
    const glm::vec3 d = toCanvas * glm::vec4(ray.direction, 0.0f);
    if (std::abs(d.z) < 1e-6f) return false;
    const float t = -o.z / d.z;
    // The plane lies behind the start of the ray.
    if (t < 0.0f) return false;
    out = glm::vec2(o + d * t);
    return true;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
    if (renderMode == RenderMode::ScreenSpace) return point * scaleFactor();
    const Camera* camera = worldCamera();
    if (!camera) return point;
    return glm::vec2(camera->WorldToScreenPoint(glm::vec3(CanvasToWorld() * glm::vec4(point, 0.0f, 1.0f))));
}

void Canvas::UpdateLayout() {
    // Panels come first, because Arrange reads the group's own rectangle, which may be anchored to
    // a panel.
    for (SafeAreaPanel* panel : gameObject().GetComponentsInChildren<SafeAreaPanel>()) panel->Apply(*this);
    // Outer groups first, so that inner groups see their final size.
    for (LayoutGroup* group : gameObject().GetComponentsInChildren<LayoutGroup>())
        if (group->enabled()) group->Arrange();
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases(Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // World canvases first: they belong to the level, under the screens.
        const bool wa = a->renderMode == RenderMode::WorldSpace, wb = b->renderMode == RenderMode::WorldSpace;
        if (wa != wb) return wa;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

} // namespace engine::ui

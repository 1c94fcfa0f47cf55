#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {
class Camera;
class Scene;
} // namespace engine

namespace engine::ui {

enum class RenderMode { ScreenSpace, WorldSpace };

// The root of a tree of interface widgets (objects with a RectTransform).
//
// A screen canvas covers the window and is drawn over the level. Its units
// come from a portrait reference resolution: the canvas matches the
// screen's width, so widgets keep their share of the width on every phone,
// until the screen is so wide that less than `minimumHeightShare` of the
// reference height would remain; from there it matches that height.
//
// A world canvas lies in the level: its object's transform places its pivot,
// `worldUnitsPerUnit` sizes it, and the main camera draws it.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    // Canvases draw in this order, and the higher one takes the touch.
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float minimumHeightShare = 0.75f;
    // World canvases: their size in canvas units, pivot and scale.
    glm::vec2 worldSize{1000.0f, 1000.0f};
    glm::vec2 worldPivot{0.5f};
    float worldUnitsPerUnit = 0.01f;
    // World canvases: pixels per canvas unit their texts are rasterised at.
    float worldPixelsPerUnit = 1.0f;

    // Screen pixels per canvas unit (1 for world canvases, whose texts use
    // worldPixelsPerUnit).
    float scaleFactor() const;
    // Pixels per canvas unit that texts are rasterised for.
    float textPixelsPerUnit() const;
    // The canvas's size in its units.
    glm::vec2 size() const;
    glm::vec2 screenSize() const;
    // The part of the canvas not hidden by notches, in canvas units.
    UIRect SafeRect() const;

    // Screen pixels (origin bottom left) and canvas units; none when a world
    // canvas is seen edge on or from behind.
    bool ScreenToCanvas(glm::vec2 pixel, glm::vec2& out) const;
    glm::vec2 CanvasToScreen(glm::vec2 point) const;

    // Places the safe-area panels, the layout groups' children and the
    // scroll views' content; run before drawing and hit testing.
    void UpdateLayout();

    // Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases(Scene& scene);
    bool isRootCanvas() const;
    Camera* worldCamera() const;
    // World canvases: the matrix from canvas units to the world.
    glm::mat4 CanvasToWorld() const;

protected:
    void Awake() override;
};

} // namespace engine::ui

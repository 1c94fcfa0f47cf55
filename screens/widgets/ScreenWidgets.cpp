/*
 * Creates child objects that carry a ScreenAnchor and a sprite or text renderer. A button is a
 * panel with a label child and a ScreenButton on the panel's own object, so the anchor that places
 * the picture also defines the tap area.
 */
#include "screens/widgets/ScreenWidgets.h"

#include "engine/Scene.h"
#include "engine/render/TextRenderer.h"
#include "screens/widgets/ScreenAnchor.h"
#include "screens/widgets/ScreenButton.h"
#include "screens/widgets/ScreenCanvas.h"

namespace {

constexpr glm::vec4 kButtonColor{0.93f, 0.62f, 0.18f, 0.95f};
constexpr float kLabelShare = 0.55f; // of the button's height

engine::GameObject* Anchored(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size) {
    engine::GameObject* object = parent.scene().CreateObject(name, &parent);
    auto* place = object->AddComponent<ScreenAnchor>();
    place->anchor = anchor;
    place->offset = offset;
    place->size = size;
    return object;
}

// All widgets share one render queue, so the sorting order decides among them: panels use 0 and
// labels 1, which keeps a caption above its button.
void OnTop(engine::SpriteRenderer& renderer, int order) {
    renderer.material().renderQueue = ScreenCanvas::overlayQueue;
    renderer.sortingOrder = order;
}

} // namespace

engine::SpriteRenderer* ScreenWidgets::AddPanel(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                                                glm::vec2 size, glm::vec4 color) {
    auto* panel = Anchored(parent, "Panel", anchor, offset, size)->AddComponent<engine::SpriteRenderer>();
    panel->color = color;
    OnTop(*panel, 0);
    return panel;
}

engine::TextRenderer* ScreenWidgets::AddLabel(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                                              float height, const std::string& text, glm::vec2 pivot) {
    // Only the height sets the size of the text; the equal width merely fills in the anchor's
    // rectangle.
    auto* label = Anchored(parent, "Label", anchor, offset, {height, height})->AddComponent<engine::TextRenderer>();
    label->text = text;
    label->pivot = pivot;
    OnTop(*label, 1);
    return label;
}

ScreenButton* ScreenWidgets::AddButton(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                                       glm::vec2 size, const std::string& label, std::function<void()> onClick) {
    engine::SpriteRenderer* panel = AddPanel(parent, anchor, offset, size, kButtonColor);
    panel->gameObject().name = "Button " + label;
    // The label repeats the button's anchor and offset because ScreenAnchor places each object
    // from the screen, not relative to its parent. A button 100 pixels high gets a caption of 55.
    AddLabel(panel->gameObject(), anchor, offset, size.y * kLabelShare, label);
    auto* button = panel->gameObject().AddComponent<ScreenButton>();
    button->onClick = std::move(onClick);
    return button;
}

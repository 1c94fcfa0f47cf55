/*
 * Creates each widget as a child object with a RectTransform, then adds the components it needs.
 * Node is the base for the rest: Panel and Label add an image or text to it, TextButton combines
 * both, and IconButton adjusts a finished TextButton. Sizes and positions not set here are left to
 * the caller.
 */
#include "screens/widgets/UIFactory.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaPanel.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "screens/widgets/UIPalette.h"

using namespace engine::ui;

namespace {

constexpr float kLabelShare = 0.42f; // of a text button's height
constexpr float kGlyphShare = 0.5f;  // of an icon button's size

} // namespace

RectTransform& UIFactory::Node(engine::GameObject& parent, const std::string& name, bool stretch) {
    engine::GameObject* object = parent.scene().CreateObject(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    if (stretch) rect->Stretch();
    return *rect;
}

RectTransform& UIFactory::SafeArea(engine::GameObject& parent) {
    RectTransform& rect = Node(parent, "SafeArea", true);
    rect.gameObject().AddComponent<SafeAreaPanel>();
    return rect;
}

Image& UIFactory::Panel(engine::GameObject& parent, const std::string& name, glm::vec4 color, bool rounded) {
    auto* image = Node(parent, name).gameObject().AddComponent<Image>();
    image->color = color;
    if (rounded) {
        image->sprite = UISprites::RoundedRect();
        // Slicing keeps the corners' shape when the panel is stretched to other sizes.
        image->type = Image::Type::Sliced;
    }
    return *image;
}

Text& UIFactory::Label(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       glm::vec4 color, bool bold) {
    auto* label = Node(parent, name).gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return *label;
}

// A height of 150 gives a label of 63 units with 30 kept free on each side. The face is both the
// background and the button's target graphic.
Button& UIFactory::TextButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              glm::vec2 size, glm::vec4 color, std::function<void()> onClick) {
    Image& face = Panel(parent, name, color);
    face.rectTransform().sizeDelta = size;
    face.gameObject().AddComponent<Shadow>()->effectDistance = {0.0f, -6.0f};
    Text& text = Label(face.gameObject(), "Label", label, size.y * kLabelShare, UIPalette::darkText, true);
    text.rectTransform().Stretch(size.y * 0.2f, 0.0f, size.y * 0.2f, 0.0f);
    auto* button = face.gameObject().AddComponent<Button>();
    button->targetGraphic = &face;
    // An empty callback is not subscribed, so a caller may pass none and subscribe later.
    if (onClick) button->onClick.Subscribe(std::move(onClick));
    return *button;
}

Button& UIFactory::IconButton(engine::GameObject& parent, const std::string& name, const std::string& glyph, float size,
                              glm::vec4 color, std::function<void()> onClick) {
    Button& button = TextButton(parent, name, glyph, {size, size}, color, std::move(onClick));
    // Replaces the text button's proportions: at size 110 the glyph grows from 46.2 to 55 and
    // loses its side insets, which a single character does not need.
    if (Text* text = LabelOf(button)) {
        text->fontSize = size * kGlyphShare;
        text->rectTransform().Stretch();
    }
    return button;
}

// Finds the child by the name TextButton gives it, so the two must match. Returns null when there
// is no such child or it carries no text.
Text* UIFactory::LabelOf(const Button& button) {
    engine::GameObject* label = button.gameObject().Find("Label");
    return label ? label->GetComponent<Text>() : nullptr;
}

// The name goes to the dimming layer, while the returned panel is its child called "Panel". To
// hide the whole dialog, deactivate the panel's parent, since hiding the panel alone leaves the
// screen dimmed.
Image& UIFactory::Dialog(engine::GameObject& parent, const std::string& name, glm::vec2 size) {
    Image& dim = Panel(parent, name, UIPalette::dim, false);
    dim.rectTransform().Stretch();
    Image& panel = Panel(dim.gameObject(), "Panel", UIPalette::panel);
    panel.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    panel.gameObject().AddComponent<Shadow>()->effectDistance = {0.0f, -10.0f};
    return panel;
}

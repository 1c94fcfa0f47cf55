/*
 * Builds small icons by nesting tinted circles and rounded panels, so that no artwork is needed. A
 * part made later covers the ones before it, so the order of creation matters. Lock, Coin and
 * Counter derive their parts from the size passed in and leave their position to the caller, while
 * RedDot has a fixed size and pins itself to a corner.
 */
#include "screens/widgets/MenuIcons.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

using namespace engine::ui;

namespace {

constexpr glm::vec4 kLockBody{0.93f, 0.78f, 0.36f, 1.0f};
constexpr glm::vec4 kLockShackle{0.72f, 0.72f, 0.76f, 1.0f};
constexpr glm::vec4 kCoinRim{0.80f, 0.52f, 0.08f, 1.0f};

Image& Disc(engine::GameObject& parent, const std::string& name, glm::vec4 color) {
    Image& disc = UIFactory::Panel(parent, name, color, false);
    disc.sprite = UISprites::Circle();
    return disc;
}

} // namespace

// At size 100 the ring is 56 wide and the body 80 by 56, standing on the root's bottom edge. The
// body is made after the ring, so it hides the part where they overlap.
engine::GameObject& MenuIcons::Lock(engine::GameObject& parent, const std::string& name, float size) {
    RectTransform& root = UIFactory::Node(parent, name);
    root.sizeDelta = {size, size};
    // The shackle: a grey ring whose lower half the body covers.
    Image& ring = Disc(root.gameObject(), "Shackle", kLockShackle);
    ring.rectTransform().Place({0.5f, 0.62f}, {0.0f, 0.0f}, {size * 0.56f, size * 0.56f});
    // The hole is a disc in the panel colour, not a real cut-out, so the lock suits backgrounds of
    // that colour. At size 100 it leaves a band 10 thick.
    Image& hole = Disc(ring.gameObject(), "Hole", UIPalette::panel);
    hole.rectTransform().Stretch(size * 0.1f, size * 0.1f, size * 0.1f, size * 0.1f);
    Image& body = UIFactory::Panel(root.gameObject(), "Body", kLockBody);
    // Replaces the default sprite to scale the corners with the lock; the sliced type set by Panel
    // stays.
    body.sprite = UISprites::RoundedRect(size * 0.12f);
    body.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {size * 0.8f, size * 0.56f});
    Image& keyhole = Disc(body.gameObject(), "Keyhole", UIPalette::darkText);
    keyhole.rectTransform().Place({0.5f, 0.55f}, {0.0f, 0.0f}, {size * 0.16f, size * 0.16f});
    return root.gameObject();
}

Button& MenuIcons::TappableLock(engine::GameObject& parent, const std::string& name, float size) {
    engine::GameObject& lock = Lock(parent, name, size);
    auto* button = lock.AddComponent<Button>();
    // The child name must stay the one Lock gives its body.
    button->targetGraphic = lock.Find("Body")->GetComponent<Image>();
    return *button;
}

Image& MenuIcons::RedDot(engine::GameObject& button, const std::string& name) {
    const float size = 46.0f;
    Image& ring = Disc(button, name, UIPalette::text);
    // Neither disc takes touches, so a tap on the dot still reaches the button beneath.
    ring.raycastTarget = false;
    ring.rectTransform().Place({1.0f, 1.0f}, {-size * 0.3f, -size * 0.3f}, {size, size});
    Image& dot = Disc(ring.gameObject(), "Dot", UIPalette::red);
    dot.raycastTarget = false;
    // Leaves a light rim of 6 units around a red disc 34 wide.
    dot.rectTransform().Stretch(6.0f, 6.0f, 6.0f, 6.0f);
    return ring;
}

Image& MenuIcons::Coin(engine::GameObject& parent, const std::string& name, float size) {
    Image& rim = Disc(parent, name, kCoinRim);
    rim.rectTransform().sizeDelta = {size, size};
    Image& face = Disc(rim.gameObject(), "Face", UIPalette::gold);
    face.rectTransform().Stretch(size * 0.12f, size * 0.12f, size * 0.12f, size * 0.12f);
    return rim;
}

// With a height of 100 the icon is 78 wide and anchored 55 from the left, and the count's area
// starts at 110 and stops 35 short of the right end. The caller gets the text, so the pill itself
// is reached through its parent.
Text& MenuIcons::Counter(engine::GameObject& parent, const std::string& name, bool stars, glm::vec2 size) {
    Image& pill = UIFactory::Panel(parent, name, UIPalette::buttonDark);
    pill.rectTransform().sizeDelta = size;
    const float icon = size.y * 0.78f;
    if (stars) {
        Text& star = UIFactory::Label(pill.gameObject(), "Icon", "\u2605", icon, UIPalette::gold, true);
        star.rectTransform().Place({0.0f, 0.5f}, {size.y * 0.55f, 0.0f}, {icon, icon});
    } else {
        Coin(pill.gameObject(), "Icon", icon).rectTransform().Place({0.0f, 0.5f}, {size.y * 0.55f, 0.0f}, {icon, icon});
    }
    Text& count = UIFactory::Label(pill.gameObject(), "Count", "0", size.y * 0.56f, UIPalette::text, true);
    // Right-aligned, so a longer number grows towards the icon.
    count.alignment = {1.0f, 0.5f};
    count.rectTransform().Stretch(size.y * 1.1f, 0.0f, size.y * 0.35f, 0.0f);
    return count;
}

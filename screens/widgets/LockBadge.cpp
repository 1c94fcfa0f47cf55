/*
 * Builds a round red badge with a cross on it as a child of a control, and makes it a button of
 * its own. It starts hidden, and the caller shows it by activating the returned object.
 */
#include "screens/widgets/LockBadge.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

using namespace engine::ui;

engine::GameObject& LockBadge::Make(engine::GameObject& control, const std::string& name, float size,
                                    std::function<void()> onTap) {
    Image& lock = UIFactory::Panel(control, name, UIPalette::red);
    lock.sprite = UISprites::Circle();
    lock.type = Image::Type::Simple;
    lock.rectTransform().Place({0.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {size, size});
    // The cross scales with the badge: a size of 40 passes 20 here.
    UIFactory::Label(lock.gameObject(), "Label", "\u2716", size * 0.5f, UIPalette::text, true)
        .rectTransform()
        .Stretch();
    auto* button = lock.gameObject().AddComponent<Button>();
    button->targetGraphic = &lock;
    // Without an action the badge is still a button, but nothing is subscribed to its taps.
    if (onTap) button->onClick.Subscribe(std::move(onTap));
    lock.gameObject().SetActive(false);
    return lock.gameObject();
}

/*
 * Builds the tooltip's widgets and wires them into a ToolTipScript on the bubble object. The
 * script receives the label to fill and the group that covers the whole bubble.
 */
#include "screens/widgets/ToolTipView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ToolTipScript.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

ToolTipScript* ToolTipView::Build(engine::GameObject& parent) {
    engine::ui::Image& bubble = UIFactory::Panel(parent, "ToolTip", {1.0f, 0.95f, 0.82f, 0.97f});
    bubble.rectTransform().sizeDelta = {720.0f, 130.0f};
    engine::ui::Text& label = UIFactory::Label(bubble.gameObject(), "Label", "", 42.0f, UIPalette::darkText, true);
    label.wrap = true;
    // Leaves the text an area of 672 by 110 units inside the bubble.
    label.rectTransform().Stretch(24.0f, 10.0f, 24.0f, 10.0f);
    auto* tip = bubble.gameObject().AddComponent<ToolTipScript>();
    tip->label = &label;
    tip->group = bubble.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The captured script sits on the same object as the button that calls it.
    bubble.gameObject().AddComponent<engine::ui::Button>()->onClick.Subscribe([tip] { tip->Click(); });
    return tip;
}

/*
 * Switches a button between two looks and sends a tap either to clickEvent or, when disabled, to a
 * tooltip built under the button's own parent. The toolTip pointer blocks a second tooltip until
 * the first raises RemovedToolTip and OnRemovedToolTip clears it.
 */
#include "screens/EnabledButton.h"

#include "core/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ToolTipScript.h"
#include "screens/widgets/ToolTipView.h"

void EnabledButton::setInteractable(bool value) {
    _interactable = value;
    if (buttonImage) buttonImage->color = value ? enabledColor : disabledColor;
    if (tipImage) tipImage->color = value ? enabledTipColor : disabledTipColor;
    if (buttonText) buttonText->color = value ? enabledTextColor : disabledTextColor;
    if (iconImage) iconImage->sprite = value ? enabledIcon : disabledIcon;
}

void EnabledButton::Click() {
    if (_interactable) {
        clickEvent.Raise();
        return;
    }
    // With no key there is nothing to explain, so the tap does nothing.
    if (toolTip || toolTipKey.empty()) return;
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    toolTip = toolTipTemplate ? toolTipTemplate(*parent) : ToolTipView::Build(*parent);
    if (!toolTip) return;
    auto* own = gameObject().GetComponent<engine::ui::RectTransform>();
    auto* tip = toolTip->gameObject().GetComponent<engine::ui::RectTransform>();
    if (own && tip) {
        tip->scale = glm::vec2(1.0f);
        // Where the button lies in the shared parent, moved by the offset.
        tip->anchorMin = own->anchorMin;
        tip->anchorMax = own->anchorMax;
        // Lines up centre with centre whatever the pivots. With coinciding anchors, a button 100
        // high with its pivot at the bottom has its centre 50 above its position; the tip's own
        // pivot is taken off likewise.
        tip->anchoredPosition = own->anchoredPosition + glm::vec2(toolTipOffset) +
                                (glm::vec2(0.5f) - own->pivot) * own->sizeDelta -
                                (glm::vec2(0.5f) - tip->pivot) * tip->sizeDelta;
    }
    if (toolTip->label)
        toolTip->label->text = LocalizationManager::GetLocalizedValue(toolTipKey, toolTipDefaultEnglish);
    removedToken_ = toolTip->RemovedToolTip.Subscribe([this](ToolTipScript* t) { OnRemovedToolTip(t); });
}

void EnabledButton::OnRemovedToolTip(ToolTipScript* removed) {
    if (removed != toolTip) return;
    toolTip->RemovedToolTip.Unsubscribe(removedToken_);
    toolTip = nullptr;
}

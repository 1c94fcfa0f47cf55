/*
 * Runs the pickup effects unless the model is already missing or inactive, then looks up the
 * reward text.
 */
#include "objects/ToolScript.h"

#include "core/LocalizationManager.h"
#include "objects/PickupEffects.h"

void ToolScript::Pickup() {
    if (collected()) return;
    PickupEffects::Collect(*this, pSystem, model, audioSource);
    const std::string name = ToolRules::Name(type);
    rewardText = LocalizationManager::GetLocalizedValue(name, name);
}

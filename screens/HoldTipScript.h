#pragma once
#include "screens/TipOverlay.h"

namespace engine {
class Animator;
}

// "Hold a finger still to speed up": beats while shown.
class HoldTipScript : public TipOverlay {
public:
    static inline HoldTipScript* instance = nullptr;

    engine::Animator* animator = nullptr;
    engine::Animator* labelAnim = nullptr;

    // Shows or hides the tip; nothing in runs without screens.
    static void Show(bool shown) {
        if (instance) instance->SetShown(shown);
    }
    static bool IsShown() { return instance && instance->shown(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
};

#pragma once
#include "screens/TipOverlay.h"

// Points the player at the restart button when the attempt cannot be won.
class GameOverTipScript : public TipOverlay {
public:
    static inline GameOverTipScript* instance = nullptr;

    static void Show(bool shown) {
        if (instance) instance->SetShown(shown);
    }
    static bool IsShown() { return instance && instance->shown(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

#pragma once
#include "screens/TipOverlay.h"

// Points the player at the restart button when the attempt cannot be won.
class GameOverTipScript : public TipOverlay {
public:
    static GameOverTipScript& instance() {
        static GameOverTipScript tip;
        return tip;
    }
};

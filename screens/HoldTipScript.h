#pragma once
#include "screens/TipOverlay.h"

// "Hold a finger still to speed up."
class HoldTipScript : public TipOverlay {
public:
    static HoldTipScript& instance() {
        static HoldTipScript tip;
        return tip;
    }
};

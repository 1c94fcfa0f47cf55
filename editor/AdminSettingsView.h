#pragma once
#include "editor/TutHand.h"

// Staff switches of the administrator settings.
class AdminSettingsView {
public:
    static inline AdminSettingsView* instance = nullptr;

    bool bloodOn = false;
    bool gravelOn = true;
    TutHand tutHand = TutHand::off;
    bool UIOn = true;
    bool solutionsOn = false;
    bool overrideOn = false;

    // The defaults hold while the settings screen does not exist.
    static bool GravelOn() { return !instance || instance->gravelOn; }
    static TutHand Hand() { return instance ? instance->tutHand : TutHand::off; }
    static bool UIShown() { return !instance || instance->UIOn; }
};

#pragma once
#include "core/PlayerSwitches.h"

// The player's switches of the settings screen, kept where sounds read them.
class SettingsView {
public:
    static void SetSoundOn(bool on) { PlayerSwitches::soundOn = on; }
    static void SetVibrateOn(bool on) { PlayerSwitches::vibrateOn = on; }
};

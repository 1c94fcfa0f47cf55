#pragma once

// The player's switches of the settings screen.
class SettingsView {
public:
    static inline bool soundOn = true;
    static inline bool vibrateOn = true;
};

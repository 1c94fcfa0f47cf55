#pragma once

// The player's sound, music and vibration switches. The settings screen
// writes them; every sound and vibration reads them before it plays.
struct PlayerSwitches {
    static inline bool soundOn = true;
    static inline bool musicOn = true;
    static inline bool vibrateOn = true;
};

#pragma once
#include <functional>

#include "core/theme/ImpactFeedbackStyle.h"

// Vibrates the device for a duration per feedback style. Callers check the
// player's vibration switch first.
class HapticManager {
public:
    int feedbackDuration = 0;
    // The device's vibration for a number of milliseconds.
    std::function<void(int milliseconds)> vibrate;

    // An unknown style vibrates for the last duration again.
    void VibrateDevice(int feedbackType);
    void VibrateDevice(ImpactFeedbackStyle style) { VibrateDevice(static_cast<int>(style)); }
    void VibrateDevice();
};

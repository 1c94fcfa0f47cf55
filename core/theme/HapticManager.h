#pragma once
#include <functional>

#include "core/MonoSingleton.h"
#include "core/theme/ImpactFeedbackStyle.h"

// Vibrates the device for a duration per feedback style. Callers check the
// player's vibration switch first.
class HapticManager : public Patterns::Singleton::MonoSingleton<HapticManager> {
public:
    int feedbackDuration = 0;
    // The device's vibration for a number of milliseconds; the platform's
    // vibration service unless set.
    std::function<void(int milliseconds)> vibrate;

    // An unknown style vibrates for the last duration again.
    void VibrateDevice(int feedbackType);
    void VibrateDevice(ImpactFeedbackStyle style) { VibrateDevice(static_cast<int>(style)); }
    void VibrateDevice();

    // The scene's manager vibrates with `style` when the vibration switch is on.
    static void Feedback(ImpactFeedbackStyle style);

protected:
    void Awake() override;
};

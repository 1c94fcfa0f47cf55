/*
 * Turns a feedback style into a vibration length and hands it to a replaceable callback. Only the
 * static entry checks the player's switch; the instance methods vibrate regardless.
 */
#include "core/theme/HapticManager.h"

#include "core/PlayerSwitches.h"
#include "platform/Vibrator.h"

void HapticManager::Awake() {
    MonoSingleton::Awake();
    // A callback set before Awake is kept; the platform service is just the default.
    if (!vibrate) vibrate = [](int milliseconds) { platform::Vibrator::Vibrate(milliseconds); };
}

void HapticManager::VibrateDevice(int feedbackType) {
    switch (static_cast<ImpactFeedbackStyle>(feedbackType)) {
    case ImpactFeedbackStyle::Heavy: feedbackDuration = 100; break;
    case ImpactFeedbackStyle::Medium: feedbackDuration = 50; break;
    case ImpactFeedbackStyle::Light: feedbackDuration = 30; break;
    case ImpactFeedbackStyle::Rigid: feedbackDuration = 200; break;
    case ImpactFeedbackStyle::Soft: feedbackDuration = 10; break;
    // feedbackDuration keeps its old value here; if nothing has set it yet, the callback gets 0.
    default: break;
    }
    if (vibrate) vibrate(feedbackDuration);
}

void HapticManager::VibrateDevice() {
    if (vibrate) vibrate(100);
}

void HapticManager::Feedback(ImpactFeedbackStyle style) {
    if (!PlayerSwitches::vibrateOn) return;
    if (HapticManager* haptics = Instance()) haptics->VibrateDevice(style);
}

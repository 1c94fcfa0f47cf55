#include "core/theme/HapticManager.h"

void HapticManager::VibrateDevice(int feedbackType) {
    switch (static_cast<ImpactFeedbackStyle>(feedbackType)) {
    case ImpactFeedbackStyle::Heavy: feedbackDuration = 100; break;
    case ImpactFeedbackStyle::Medium: feedbackDuration = 50; break;
    case ImpactFeedbackStyle::Light: feedbackDuration = 30; break;
    case ImpactFeedbackStyle::Rigid: feedbackDuration = 200; break;
    case ImpactFeedbackStyle::Soft: feedbackDuration = 10; break;
    default: break;
    }
    if (vibrate) vibrate(feedbackDuration);
}

void HapticManager::VibrateDevice() {
    if (vibrate) vibrate(100);
}

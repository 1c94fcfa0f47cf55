#pragma once

// The step-by-step tutorial; only the flags that play reads so far.
class TutorialManager {
public:
    static inline TutorialManager* instance = nullptr;

    bool isTutorialComplete = false;
    // A tutorial dialog is on screen: touches do not dig.
    bool isTutorialDisplaying = false;
    bool isFtueSynced = false;

    static bool IsDisplaying() { return instance && instance->isTutorialDisplaying; }
};

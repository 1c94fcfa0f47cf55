#pragma once
#include <chrono>
#include <string>

// What the release rules of a stage read from outside the record.
struct StageReleaseRules {
    std::string appVersion;
    bool isBetaTester = false;
    // The administrator's unlock-all setting.
    bool allLevelsUnlocked = false;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

#pragma once
#include <string>

// The tutorial's steps in the order a new player meets them; `Last` means
// the tutorial is done.
enum class FtueStepsEnum {
    NONE = -1,
    Step0 = 0,
    Step1,
    Step2,
    Step3,
    Step4,
    Step5,
    Step6,
    Step7,
    Step8,
    Step9,
    Step10,
    Step11,
    Step12,
    Step13,
    Step14,
    Last = 15,
};

// "Step0" .. "Step14", "Last", or the empty text for any other value.
inline std::string FtueStepName(int step) {
    if (step >= 0 && step <= 14) return "Step" + std::to_string(step);
    return step == static_cast<int>(FtueStepsEnum::Last) ? "Last" : "";
}

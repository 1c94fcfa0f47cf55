#pragma once
#include <optional>
#include <string_view>

#include "core/camera/Quality.h"

// How the graphics quality level reacts to the device and the frame rate.
// Each rule gives the new level, or nothing when the level stays.
class QualityRules {
public:
    static std::string_view Name(Quality q);
    static Quality StepDown(Quality q);
    static std::optional<Quality> OnThermal(Quality current, ThermalStatus status);
    static std::optional<Quality> OnPowerSave(Quality current, bool powerSave);
    // The frame-rate rule never raises the level above Medium.
    static std::optional<Quality> OnFrameRate(Quality current, float fps);
    // Running average of the frame rate; fast-forward frames do not count.
    static float AverageFps(float fps, float frameTime, float timeScale, bool& counted);
};

/*
 * Holds the quality decisions as functions of their arguments, with no state of their own. The
 * caller passes its current level, stores the one it gets back and applies it.
 */
#include "core/camera/QualityRules.h"

std::string_view QualityRules::Name(Quality q) {
    switch (q) {
    case Quality::High: return "High";
    case Quality::Medium: return "Medium";
    case Quality::Low: return "Low";
    }
    return "Low";
}

Quality QualityRules::StepDown(Quality q) { return q == Quality::High ? Quality::Medium : Quality::Low; }

std::optional<Quality> QualityRules::OnThermal(Quality current, ThermalStatus status) {
    switch (status) {
    // At Medium or Low this gives back the same level rather than nothing, so the caller still
    // treats it as a decision.
    case ThermalStatus::Light: return current == Quality::High ? Quality::Medium : current;
    case ThermalStatus::Moderate:
    case ThermalStatus::Severe:
    case ThermalStatus::Emergency:
    case ThermalStatus::Shutdown: return StepDown(current);
    case ThermalStatus::None:
    case ThermalStatus::Critical: break;
    }
    return std::nullopt;
}

std::optional<Quality> QualityRules::OnPowerSave(Quality current, bool powerSave) {
    // Leaving power saving lifts Low to Medium whatever had caused the Low; High isn't restored.
    if (powerSave && current != Quality::Low) return Quality::Low;
    if (!powerSave && current == Quality::Low) return Quality::Medium;
    return std::nullopt;
}

std::optional<Quality> QualityRules::OnFrameRate(Quality current, float fps) {
    // The gap between 57.95 for going up and 51 for going down stops flapping: at 55, Low stays
    // Low and Medium stays Medium.
    if (current == Quality::Low && fps > 57.95f) return Quality::Medium;
    if (current == Quality::Medium && fps < 51.0f) return Quality::Low;
    if (current == Quality::High && fps < 56.5f) return Quality::Medium;
    return std::nullopt;
}

float QualityRules::AverageFps(float fps, float frameTime, float timeScale, bool& counted) {
    counted = frameTime != 0.0f && timeScale == 1.0f;
    // With an average of 60, one frame of 0.05 s adds 20 * 0.003 to 59.82 and gives 59.88, so a
    // single slow frame hardly shows.
    return counted ? fps * 0.997f + (1.0f / frameTime) * 0.003f : fps;
}

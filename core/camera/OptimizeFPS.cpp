#include "core/camera/OptimizeFPS.h"

#include <string>

#include "core/Logger.h"
#include "core/camera/QualityRules.h"
#include "engine/Time.h"

void OptimizeFPS::Awake() {
    if (!instance) instance = this;
}

void OptimizeFPS::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void OptimizeFPS::Start() {
    quality = Quality::Medium;
    if (!capableGraphics()) {
        quality = Quality::Low;
        Logger::Log("Not Vulkan, change to low end quality (Low)");
    }
    UpdateForQuality(quality);
    if (powerSaveMode()) {
        Logger::Log("OptimizeFPS – IsPowerSaveMode: true");
        quality = Quality::Low;
        UpdateForQuality(Quality::Low);
    }
}

void OptimizeFPS::Update() {
    bool counted = false;
    fps = QualityRules::AverageFps(fps, engine::Time::deltaTime(), engine::Time::timeScale(), counted);
    if (!counted) return;
    ++counter;
    if (thermalOverrideTriggered) {
        thermalOverrideTriggered = false;
        UpdateForQuality(quality);
    }
}

void OptimizeFPS::UpdateForQuality(Quality q) {
    Logger::Log("••• OptimizeFPS.UpdateForQuality(" + std::string(QualityRules::Name(q)) + ") •••");
    if (applyQuality) applyQuality(q);
}

void OptimizeFPS::Override(Quality q) {
    quality = q;
    thermalOverride = true;
    thermalOverrideTriggered = true;
}

void OptimizeFPS::OnThermalStatusChanged(ThermalStatus status) {
    Logger::Log("••• Thermal State: " + std::to_string(static_cast<int>(status)));
    if (auto q = QualityRules::OnThermal(quality, status)) Override(*q);
}

void OptimizeFPS::OnPowerSaveChanged(bool powerSave) {
    Logger::Log(std::string("Is Power Save Mode Enabled: ") + (powerSave ? "True" : "False"));
    if (auto q = QualityRules::OnPowerSave(quality, powerSave)) Override(*q);
}

void OptimizeFPS::UpdateQualityBasedOnCurrentFPS() {
    if (counter < 300 || thermalOverride) return;
    if (!capableGraphics()) {
        Logger::Log("Not Vulkan, keep low end quality (Low)");
        return;
    }
    auto q = QualityRules::OnFrameRate(quality, fps);
    if (!q) return;
    Logger::Log("Change " + std::string(QualityRules::Name(quality)) + " --> " + std::string(QualityRules::Name(*q)) +
                " Quality");
    quality = *q;
    UpdateForQuality(quality);
}

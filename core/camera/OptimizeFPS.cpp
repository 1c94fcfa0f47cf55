/*
 * Picks a quality level and applies it to the graphics settings and the two lights. Start settles
 * the first level. Thermal and power-save events ask QualityRules and pass a new level to
 * Override, which only stores it; the next counted Update applies it. Frame-rate changes are
 * applied at once, but only when UpdateQualityBasedOnCurrentFPS is called and no event has set
 * thermalOverride, which this class doesn't clear again.
 */
#include "core/camera/OptimizeFPS.h"

#include <string>

#include <climits>

#include "core/Logger.h"
#include "core/camera/QualityRules.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Light.h"

namespace {

// Takes red from the top byte of the 24 bits: 0xC8B882 splits into 200, 184 and 130, or about
// 0.78, 0.72 and 0.51.
glm::vec3 Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

struct QualityLook {
    int shaderLevel;
    float topLightAngle;
    unsigned topLightColor;
    bool directionalLightOn;
};

// Medium and Low light the scene alike and differ only in shader level, 1000 against 200.
QualityLook LookOf(Quality q) {
    switch (q) {
    case Quality::High: return {INT_MAX, 90.0f, 0x959382, true};
    case Quality::Medium: return {1000, 30.0f, 0xC8B882, false};
    case Quality::Low: break;
    }
    return {200, 30.0f, 0xC8B882, false};
}

} // namespace

void OptimizeFPS::Awake() {
    // The first component to wake keeps the pointer; a second one runs without being reachable
    // through it.
    if (!instance) instance = this;
}

void OptimizeFPS::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool OptimizeFPS::Capable() const {
    return capableGraphics ? capableGraphics() : scene().engine().graphics().capableGraphics;
}

void OptimizeFPS::Start() {
    quality = Quality::Medium;
    if (!Capable()) {
        quality = Quality::Low;
        Logger::Log("Not Vulkan, change to low end quality (Low)");
    }
    // Both lights have to be found before the first UpdateForQuality, because ApplyToScene passes
    // over a light it has no reference to.
    directionalLight = scene().FindByName("Directional Light");
    topLight = scene().FindByName("TopLight");
    UpdateForQuality(quality);
    // Power saving is checked after the first level is applied, so applyQuality can be told Medium
    // and then Low within one Start.
    if (powerSaveMode()) {
        Logger::Log("OptimizeFPS – IsPowerSaveMode: true");
        quality = Quality::Low;
        UpdateForQuality(Quality::Low);
    }
}

void OptimizeFPS::Update() {
    bool counted = false;
    fps = QualityRules::AverageFps(fps, engine::Time::deltaTime(), engine::Time::timeScale(), counted);
    // A frame that doesn't count also holds back a waiting override, which stays flagged until a
    // frame at normal time scale.
    if (!counted) return;
    ++counter;
    if (thermalOverrideTriggered) {
        thermalOverrideTriggered = false;
        UpdateForQuality(quality);
    }
}

void OptimizeFPS::UpdateForQuality(Quality q) {
    // The renderer draws no shadows, so there are none to switch off.
    if (!directionalLight) Logger::Log("Directonal Light not find, problem!!");
    Logger::Log("••• OptimizeFPS.UpdateForQuality(" + std::string(QualityRules::Name(q)) + ") •••");
    ApplyToScene(q);
    if (applyQuality) applyQuality(q);
}

void OptimizeFPS::ApplyToScene(Quality q) {
    const QualityLook look = LookOf(q);
    engine::GraphicsSettings& graphics = scene().engine().graphics();
    graphics.globalMaximumLOD = look.shaderLevel;
    // The enum's own values go to the engine, 0 for High up to 2 for Low, so its order matters.
    graphics.qualityLevel = static_cast<int>(q);
    if (topLight) {
        topLight->transform().setEulerAngles({look.topLightAngle, 0.0f, 0.0f});
        if (auto* light = topLight->GetComponent<engine::Light>()) light->color = Hex(look.topLightColor);
    }
    if (directionalLight) directionalLight->SetActive(look.directionalLightOn);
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
    // The average starts at 60 and moves 0.3% per counted frame, so after 300 frames about 59% of
    // it comes from measured rates. The counter isn't reset on a change, so this wait happens
    // once.
    if (counter < 300 || thermalOverride) return;
    if (!Capable()) {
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

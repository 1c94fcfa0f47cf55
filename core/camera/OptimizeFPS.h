#pragma once
#include <functional>

#include "core/camera/Quality.h"
#include "engine/Component.h"

// Chooses the graphics quality from the graphics path, the power-save mode,
// the thermal state and the running frame rate.
class OptimizeFPS : public engine::Component {
public:
    static inline OptimizeFPS* instance = nullptr;

    float fps = 60.0f;
    Quality quality = Quality::Medium;
    int counter = 0;
    bool thermalOverride = false;
    bool thermalOverrideTriggered = false;

    // True on the capable graphics path: a hardware OpenGL ES 3.0+ context.
    // The null renderer and software rasterisers count as not capable.
    std::function<bool()> capableGraphics = [] { return false; };
    std::function<bool()> powerSaveMode = [] { return false; };
    // Applies a level to the lights, shader detail and engine quality.
    std::function<void(Quality)> applyQuality;

    void UpdateQualityBasedOnCurrentFPS();
    void UpdateForQuality(Quality q);
    void OnThermalStatusChanged(ThermalStatus status);
    void OnPowerSaveChanged(bool powerSave);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Override(Quality q);
};

#pragma once
#include <functional>

#include "core/camera/Quality.h"
#include "engine/Component.h"
#include "engine/Object.h"

// Chooses the graphics quality from the graphics path, the power-save mode,
// the thermal state and the running frame rate, and applies it to the
// scene's two lights ("Directional Light", "TopLight") and the engine's
// quality level and shader detail.
class OptimizeFPS : public engine::Component {
public:
    static inline OptimizeFPS* instance = nullptr;

    float fps = 60.0f;
    Quality quality = Quality::Medium;
    int counter = 0;
    bool thermalOverride = false;
    bool thermalOverrideTriggered = false;

    engine::Ref<engine::GameObject> directionalLight;
    engine::Ref<engine::GameObject> topLight;

    // True on the capable graphics path: a hardware OpenGL ES 3.0+ context.
    // The null renderer and software rasterisers count as not capable. The
    // engine's answer unless set.
    std::function<bool()> capableGraphics;
    std::function<bool()> powerSaveMode = [] { return false; };
    // Told each level once it is applied.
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
    bool Capable() const;
    void ApplyToScene(Quality q);
};

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/audio/SandSound.h"
#include "core/camera/ScreenMapping.h"
#include "core/terrain/DiggingEffects.h"
#include "core/terrain/ITouchRuntime.h"
#include "core/terrain/LevelObjectList.h"
#include "core/terrain/TerrainCutter.h"
#include "core/terrain/TouchHandler.h"
#include "engine/Component.h"

class Terrain;

// The least runtime that lets fingers dig a level's terrain: it builds the
// cells on its object and feeds each frame's touches to the touch handler
// while the game view shows. The level runtime takes these duties over.
class TerrainSession : public engine::Component, public ITouchRuntime {
public:
    static constexpr float fastForwardScale = 3.0f;

    void Build(const std::vector<std::int32_t>& soilItems, int levelId, float screenRatio);

    Terrain& terrain() const { return *terrain_; }
    TerrainCutter& cutter() { return *cutter_; }
    TouchHandler& touchHandler() { return *touch_; }
    LevelObjectList& levelObjects() { return levelObjects_; }
    ScreenMapping& mapping() { return mapping_; }

    bool physicsPaused() const override { return false; }
    bool fastForward() const override { return fastForward_; }
    void BeginFastForward() override;
    void EndFastForward() override;
    void MinersPlanPaths() override {}
    bool IsOverScreenControl(int) const override { return false; }
    void AddTimeSpent(float) override {}
    void HideLevelPlate() override {}

protected:
    void Awake() override;
    void Update() override;

private:
    LevelObjectList levelObjects_;
    Terrain* terrain_ = nullptr;
    SandSound sandSound_;
    DiggingEffects effects_;
    ScreenMapping mapping_;
    std::unique_ptr<TerrainCutter> cutter_;
    std::unique_ptr<TouchHandler> touch_;
    bool fastForward_ = false;
};

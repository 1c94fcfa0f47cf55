#pragma once
#include <memory>

#include "core/camera/ScreenMapping.h"
#include "core/terrain/ITouchRuntime.h"
#include "engine/Component.h"

class GameManager;
class TouchHandler;

// Gives the level runtime a touch handler when the scene has none: the
// fingers dig the runtime's terrain, shown buttons keep their touches, and
// each cut makes the miners plan their paths again.
class LevelTouchRuntime : public engine::Component, public ITouchRuntime {
public:
    static constexpr float pathSearchRaise = 1.5f;

    LevelTouchRuntime();
    ~LevelTouchRuntime() override;

    bool physicsPaused() const override;
    bool fastForward() const override;
    void BeginFastForward() override;
    void EndFastForward() override;
    void MinersPlanPaths() override;
    bool IsOverScreenControl(int fingerId) const override;
    void AddTimeSpent(float seconds) override;
    void HideLevelPlate() override {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    GameManager* game_ = nullptr;
    ScreenMapping mapping_;
    std::unique_ptr<TouchHandler> handler_;
};

/*
 * Lets touch code work against ITouchRuntime alone, while the calls end up at a GameManager behind
 * it.
 */
#pragma once
#include "core/terrain/ITouchRuntime.h"

class GameManager;

// The level runtime as the touch handler sees it.
class RuntimeTouchHost : public ITouchRuntime {
public:
    explicit RuntimeTouchHost(GameManager& game) : game_(game) {}
    RuntimeTouchHost(const RuntimeTouchHost&) = delete;
    RuntimeTouchHost& operator=(const RuntimeTouchHost&) = delete;

    bool physicsPaused() const override;
    bool TutorialDialogShowing() const override;
    bool fastForward() const override;
    void BeginFastForward() override;
    void EndFastForward() override;
    void MinersPlanPaths() override;
    bool IsOverScreenControl(int fingerId) const override;
    double lastActiveTime() const override;
    void SetLastActiveTime(double now) override;
    void AddTimeSpent(float seconds) override;
    void HideLevelPlate() override;

private:
    // A plain reference, so the game must outlive this host; it also means a host serves the same
    // game for its whole life.
    GameManager& game_;
};

#pragma once

namespace engine {
class GameObject;
}
class MinerScript;

// What miners report to the level runtime. GameManager implements it and
// registers itself as `current` while a level runs; without a host miners
// still play and report nothing.
class MinerHost {
public:
    virtual ~MinerHost() = default;

    virtual void MinerDidDie(MinerScript& miner) = 0;
    virtual void MinerDidExit(MinerScript& miner) = 0;

    virtual bool isRecordingSolution() const { return false; }
    virtual bool isPlayingSolution() const { return false; }
    virtual int levelId() const { return 0; }
    virtual bool fastForward() const { return false; }
    // The "minerspeed" preference, 0 when unset.
    virtual float minerSpeedSetting() const { return 0.0f; }
    // Miners over the main menu stand a little lower on their feet.
    virtual bool mainMenuShowing() const { return false; }
    // Where the path finder's scouts live.
    virtual engine::GameObject* levelRoot() const { return nullptr; }
    // Where the level's props live; blood goes beside them.
    virtual engine::GameObject* obstaclesParent() const { return nullptr; }
    // What the miners leave in the level (blood, bubbles) goes with it.
    virtual void AddLevelObject(engine::GameObject& object) {}
    // "Hold a finger still to speed up", over a long way to the exit.
    virtual void ShowHoldTip() {}

    static inline MinerHost* current = nullptr;
};

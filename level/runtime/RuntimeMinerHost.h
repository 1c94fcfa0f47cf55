/*
 * Declares the link through which miners reach the game without knowing its class. Constructing it
 * is not enough: miners find it through the shared current pointer, which Register sets and the
 * destructor clears.
 */
#pragma once
#include "miners/MinerHost.h"

class GameManager;

// Passes the miners' reports to the level runtime; registered as the
// miners' host while the runtime lives.
class RuntimeMinerHost : public MinerHost {
public:
    // Keeps a reference only, so the game must outlive this host.
    explicit RuntimeMinerHost(GameManager& game) : game_(game) {}
    ~RuntimeMinerHost() override;
    // Not copyable, since the shared pointer refers to one particular object.
    RuntimeMinerHost(const RuntimeMinerHost&) = delete;
    RuntimeMinerHost& operator=(const RuntimeMinerHost&) = delete;

    // Takes the place of whichever host was current before.
    void Register() { current = this; }

    void MinerDidDie(MinerScript& miner) override;
    void MinerDidExit(MinerScript& miner) override;
    bool isRecordingSolution() const override;
    bool isPlayingSolution() const override;
    int levelId() const override;
    bool fastForward() const override;
    float minerSpeedSetting() const override;
    bool mainMenuShowing() const override;
    engine::GameObject* levelRoot() const override;
    engine::GameObject* obstaclesParent() const override;
    void AddLevelObject(engine::GameObject& object) override;
    void ShowHoldTip() override;

private:
    GameManager& game_;
};

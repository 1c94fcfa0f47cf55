/*
 * Gives props their way into one GameManager: a prop calls the ObstacleHost interface and the call
 * arrives here, with game_ as the level behind it. Constructing the host does not put it in place;
 * Register() has to run before `current` points at it. The host keeps a plain reference, so the
 * GameManager must outlive it.
 */
#pragma once
#include "objects/ObstacleHost.h"

class GameManager;

// The level runtime as props see it; registered as their host while the
// runtime lives.
class RuntimeObstacleHost : public ObstacleHost {
public:
    explicit RuntimeObstacleHost(GameManager& game) : game_(game) {}
    ~RuntimeObstacleHost() override;
    // Copying is off because `current` holds the address of one particular host, and a copy would
    // not be the registered one.
    RuntimeObstacleHost(const RuntimeObstacleHost&) = delete;
    RuntimeObstacleHost& operator=(const RuntimeObstacleHost&) = delete;

    // Overwrites `current` whatever it held before, so the last host to register wins.
    void Register() { current = this; }

    bool isRecordingSolution() const override;
    bool isPlayingSolution() const override;
    bool isShowingSolution() const override;
    bool physicsPaused() const override;
    int levelId() const override;
    TerrainCutter* cutter() override;
    SurfaceLook surfaceLook() const override;
    SurfaceLook sandLook() const override;
    SurfaceLook rockLook() const override;
    std::optional<GameViewSpot> ShowOnGameView(engine::GameObject& effect, glm::vec3 world) override;
    engine::GameObject* obstaclesParent() const override;
    void AddLevelObject(engine::GameObject& object) override;
    bool TriggerBombExplosion(BombScript& bomb) override;
    bool TriggerBreakRock(ObstacleScript& rock, glm::vec2 position, float angle) override;
    bool TriggerBumper(ObstacleScript& bumper) override;
    void TriggerFireOn(engine::Component& flamable) override;
    void TriggerFireOff(engine::Component& flamable) override;
    void TriggerFireDone(engine::Component& flamable) override;
    bool CollectGold(CoinScript& coin) override;
    void MinerReachedExit(engine::GameObject& body) override;
    void GameIsLost(bool force) override;

private:
    GameManager& game_;
};

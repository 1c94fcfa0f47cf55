#pragma once

class MinerScript;

// Pauses and resumes a miner with the level.
class GameStateHandler {
public:
    explicit GameStateHandler(MinerScript& miner) : miner(miner) {}
    void Pause();
    void Resume();

private:
    MinerScript& miner;
};

#pragma once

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

    static inline MinerHost* current = nullptr;
};

#pragma once

// The A/B values holder; only the miner speed factor so far (0: not set).
class ABTest {
public:
    static inline ABTest* instance = nullptr;

    float minerSpeed = 0.0f;

    void SaveMinerSpeed(float speed) { minerSpeed = speed; }
};

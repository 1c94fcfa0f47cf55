#pragma once
#include "objects/ObstacleScript.h"

// A pushable wooden box that floats. Shaped from its record when it starts;
// while pushed it hardly turns, so it slides off an edge instead of tipping
// back onto the miner, and afterwards its spin damping eases back.
class WoodBoxScript : public ObstacleScript {
public:
    bool inWater = false;
    bool isBeingPushed = false;
    bool forceApplied = false;
    float sourceAngularDrag = 0.0f;
    float initialForceX = 100.0f;
    float initialForceY = 20.0f;

    static constexpr float kPushedAngularDrag = 300.0f;

    void StartPush() override;
    void StopPush() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Shape();
};

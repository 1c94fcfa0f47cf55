#pragma once
#include "engine/Component.h"

class BumperScript;

// On a bumper's plate: miners and props that land on it set it off.
class BumperTrigger : public engine::Component {
public:
    BumperScript* bumper = nullptr;
    int ballLayer = -1;
    int obstacleLayer = -1;
    int hingeLayer = -1;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;

private:
    void Touch(const engine::Collision2D& collision);
};

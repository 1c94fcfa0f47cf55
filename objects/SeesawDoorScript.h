#pragma once
#include "engine/Component.h"

class SeeSawScript;

// On a see-saw's plank: the plank floats light in water, and its bumps are
// heard through the see-saw.
class SeesawDoorScript : public engine::Component {
public:
    SeeSawScript* seeSaw = nullptr;
    float savedMass = 0.0f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Start() override;
};

#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class FlamableScript;

// Marks one burnable piece of a prop: its contacts feed the prop's fire
// tests. An inflamable piece is what stays behind once the prop has burnt
// away: its collider is off until then.
class FlamablePartScript : public engine::Component {
public:
    engine::Ref<FlamableScript> flamableScript;
    bool inflamable = false;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Start() override;
};

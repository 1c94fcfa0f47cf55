#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "objects/fire/FireState.h"

namespace engine {
class Collider2D;
}
class BombScript;
class FireParty;
class FlamablePartScript;

// The fire state of a burnable prop. Lava touching its pieces for a few
// physics steps sets it burning; it darkens, and after its burn time
// dissolves (a bomb goes off instead). Water puts it out, and it heals back
// to its own look before it can catch fire again. Every change is reported
// to the level runtime, which records it and replays it.
class FlamableScript : public engine::Component {
public:
    std::vector<engine::Ref<FlamablePartScript>> flamables;
    FireState fireState = FireState::fireproof;
    // Lava contact steps so far; the prop catches fire when it reaches ignitionTime.
    int ignition = 0;
    int ignitionTime = 5;
    // A prop that is not combustible burns without end and glows instead.
    bool combustible = true;
    bool paused = false;
    engine::Ref<FireParty> fp;
    BombScript* bombScript = nullptr;

    void FireOn();
    void FireOff();
    void FireDone();
    // One step of lava contact.
    void Ignite();
    // One step of one piece's contact: lava counts towards ignition, water puts the fire out.
    void TestContact(const engine::Collider2D& other);

    bool burning() const { return fireState == FireState::burning; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndEffect();
};

/*
 * Links a piece to the FlamableScript found through its parents and passes lasting contacts on to
 * TestContact. Each piece reports for itself, so two pieces in lava add two to the ignition count
 * per step, and an ignitionTime of 5 is reached in the third.
 */
#include "objects/fire/FlamablePartScript.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "objects/fire/FlamableScript.h"

void FlamablePartScript::Awake() {
    auto* prop = gameObject().GetComponentInParent<FlamableScript>();
    // Without a prop the link stays empty and the piece's contacts are ignored.
    if (!prop) return;
    flamableScript = prop;
    prop->flamables.emplace_back(this);
}

void FlamablePartScript::Start() {
    if (!inflamable) return;
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->setEnabled(false);
}

void FlamablePartScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (FlamableScript* prop = flamableScript.get()) prop->TestContact(other);
}

void FlamablePartScript::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (FlamableScript* prop = flamableScript.get(); prop && collision.collider) prop->TestContact(*collision.collider);
}

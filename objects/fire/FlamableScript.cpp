/*
 * Moves a prop through its fire states and keeps its FireParty in step. Contacts arrive through
 * TestContact and lead to Ignite or FireOff; the party counts the steps and calls FireDone when
 * the burn is complete. FireOn, FireOff and FireDone report to the level host before they change
 * the state.
 */
#include "objects/fire/FlamableScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "objects/BombScript.h"
#include "objects/EffectPause.h"
#include "objects/ObstacleHost.h"
#include "objects/fire/FireParty.h"
#include "objects/fire/FlamablePartScript.h"

namespace {

bool PlayingBack() { return ObstacleHost::current && ObstacleHost::current->isPlayingSolution(); }

} // namespace

void FlamableScript::Start() { bombScript = gameObject().GetComponent<BombScript>(); }

void FlamableScript::FireOn() {
    if (ObstacleHost::current) ObstacleHost::current->TriggerFireOn(*this);
    fireState = FireState::burning;
    // The party is made on the first fire and reused while it exists, so a prop that heals and
    // burns again keeps its flames and stored colours.
    if (!fp) {
        engine::GameObject* effect = scene().engine().prefabs().Instantiate("FireParty", transform().position());
        if (effect) {
            if (ObstacleHost::current) ObstacleHost::current->AddLevelObject(*effect);
            auto* party = effect->GetComponent<FireParty>();
            if (!party) party = effect->AddComponent<FireParty>();
            std::vector<FlamablePartScript*> pieces;
            for (const auto& piece : flamables)
                if (piece) pieces.push_back(piece.get());
            party->Init(pieces, *this);
            fp = party;
        }
    }
    if (FireParty* party = fp.get()) {
        party->FireOn();
        // A new party starts unpaused, and FixedUpdate passes on changes only, so a hold already
        // in force must be handed over here.
        if (paused) party->Pause();
    }
}

void FlamableScript::FireOff() {
    // Water stops a lit fuse whether or not the bomb itself burns.
    if (bombScript) bombScript->StopFuse();
    if (fireState != FireState::burning) return;
    if (ObstacleHost::current) ObstacleHost::current->TriggerFireOff(*this);
    // Ignite tests for equality with ignitionTime; a count left at 5 would go on to 6, and the
    // healed prop could not catch fire again.
    ignition = 0;
    if (FireParty* party = fp.get()) party->FireOff();
    fireState = FireState::healing;
}

void FlamableScript::FireDone() {
    if (fireState != FireState::burning) return;
    if (ObstacleHost::current) ObstacleHost::current->TriggerFireDone(*this);
    if (FireParty* party = fp.get()) party->Dissolve();
    fireState = FireState::dissolving;
    // The state is already dissolving here, so a further FireDone during the explosion returns at
    // its first check.
    if (bombScript) bombScript->ExplodeNow(false);
}

void FlamableScript::Ignite() {
    if (fireState != FireState::flamable) return;
    ++ignition;
    if (ignition == ignitionTime) FireOn();
}

void FlamableScript::TestContact(const engine::Collider2D& other) {
    // A replay drives the fire from its records; a held level counts nothing.
    if (PlayingBack() || paused) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == "lava")
        Ignite();
    else if (tag == "water")
        FireOff();
}

void FlamableScript::FixedUpdate() {
    const bool hold = EffectPause::Now();
    // Acts only when the hold changes, so the party gets one Pause or Resume per change.
    if (hold == paused) return;
    paused = hold;
    if (FireParty* party = fp.get()) {
        if (paused)
            party->Pause();
        else
            party->Resume();
    }
}

// Disabling and destroying both lead here; the reset of `fp` makes a second call do nothing.
void FlamableScript::EndEffect() {
    FireParty* party = fp.get();
    if (!party) return;
    party->StopFire();
    party->Remove();
    fp.reset();
}

void FlamableScript::OnDisable() { EndEffect(); }
void FlamableScript::OnDestroy() { EndEffect(); }

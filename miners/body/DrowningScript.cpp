/*
 * Follows the miner's mouth and times how long it stays under water. Touching a collider tagged as
 * water starts the Drowning coroutine, and leaving that collider ends it. The water handle both
 * marks the dive and keeps a second one from starting. The coroutine lets out bubbles and sounds
 * at widening gaps, then calls StartDrowned on the miner.
 */
#include "miners/body/DrowningScript.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/audio/ClipChooser.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "miners/MinerHost.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"

bool DrowningScript::MinerBreathes() const {
    // A missing miner counts as not breathing, which also guards the calls on miner that follow
    // this check.
    return miner && miner->state != MinerState::dead && miner->state != MinerState::exiting;
}

// By the physics step, so the dive starts in the same step at any frame rate.
void DrowningScript::FixedUpdate() {
    if (mouth) transform().setPosition(mouth->transform().position());
}

void DrowningScript::OnTriggerEnter2D(engine::Collider2D& other) { Breathe(other); }
void DrowningScript::OnTriggerStay2D(engine::Collider2D& other) { Breathe(other); }

void DrowningScript::Breathe(engine::Collider2D& other) {
    if (water || other.tag() != "water" || !MinerBreathes()) return;
    water = &other;
    StopCoroutine(kDrowning);
    StartCoroutine(Drowning(), kDrowning);
    miner->StartDrowning();
}

void DrowningScript::OnTriggerExit2D(engine::Collider2D& other) {
    // Only the water that began the dive ends it. If the mouth is still in another one, the next
    // stay event starts a new dive with a full breath.
    if (water.get() == &other) StopDrowning();
}

void DrowningScript::StopDrowning() {
    // Read before the handle is cleared, so the miner is told only when a dive was really on.
    const bool diving = static_cast<bool>(water);
    water = nullptr;
    StopCoroutine(kDrowning);
    if (diving && miner) miner->StopDrowning();
}

engine::Routine DrowningScript::Drowning() {
    const double start = engine::Time::time();
    for (;;) {
        const float under = std::min(kBreath, static_cast<float>(engine::Time::time() - start));
        if (under >= kBreath) break;
        // At 1.5 s under, the gap is 0.1 + 1.9 * 0.125, about 0.34 s. Breath is checked only
        // between waits, so the end can come somewhat later than kBreath.
        co_await engine::WaitForSeconds{GJLerp::EaseInCubic(kFirstGap, kLastGap, under, kBreath)};
        // Another death or the exit may have come first.
        if (!MinerBreathes()) co_return;
        ReleaseBubble();
        if (!audioSource.isPlaying() && PlayerSwitches::soundOn) {
            const int pick = ClipChooser::Choose(audioClips, audioSource.clip);
            if (pick >= 0) {
                audioSource.clip = audioClips[static_cast<std::size_t>(pick)];
                audioSource.Play();
            }
            if (minerSoundScript) minerSoundScript->Drown();
        }
    }
    if (MinerBreathes()) miner->StartDrowned();
}

void DrowningScript::ReleaseBubble() {
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    if (!prefabs.Has(bubblePrefab)) return;
    MinerHost* host = MinerHost::current;
    // Hung on the level root, not on the miner, so a bubble does not follow the mouth.
    engine::GameObject* bubble = prefabs.Instantiate(
        bubblePrefab, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), host ? host->levelRoot() : nullptr);
    if (bubble && host) host->AddLevelObject(*bubble);
}

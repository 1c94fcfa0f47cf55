/*
 * Turns a body's entry into the trigger into drops and a sound. The body's linear and angular
 * speed are added into one figure, which sets both the particle count and the volume. Only bodies
 * with a SplashCollider splash; others merely move the emitter to their entry point.
 */
#include "objects/fluids/FluidCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/GJRandom.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "objects/ObstacleHost.h"
#include "objects/fluids/SplashCollider.h"

namespace {

bool PlayingBack() { return ObstacleHost::current && ObstacleHost::current->isPlayingSolution(); }

// The clip after the one the source holds, drawn from the level's stream
// (again while equal, a bounded number of times).
int Choose(const std::vector<std::string>& clips, const std::string& current) {
    const int count = static_cast<int>(clips.size());
    // The caller takes -1 as "nothing to play"; no random number is drawn for an empty list.
    if (count == 0) return -1;
    int pick = GJRandom::Range(0, count, false);
    // At most seven redraws, so the old clip can still come back; a lone clip is accepted at once.
    for (int draw = 1; count > 1 && clips[static_cast<std::size_t>(pick)] == current && draw < 8; ++draw)
        pick = GJRandom::Range(0, count, false);
    return pick;
}

} // namespace

int FluidCollider::ParticlesFor(float speed) {
    // Speed 3.27 gives 32 drops; from 5 upwards it stays at 50.
    return std::clamp(static_cast<int>(std::floor(speed * 10.0f)), 0, kMaxParticles);
}

float FluidCollider::VolumeFor(float speed, bool playingBack) const {
    // A replay sounds a little louder, but never past full volume.
    return std::clamp(std::min(1.0f, speed * 0.02f) + (playingBack ? splashMultiplier : 0.0f), 0.0f, 1.0f);
}

void FluidCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    if (splashParty) {
        // Where the body meets the fluid's top.
        const glm::vec3 at = other.transform().position();
        const glm::vec3 box = transform().position();
        const auto* own = gameObject().GetComponent<engine::BoxCollider2D>();
        // Collider offset and size are local, so the world scale is applied: a box at y 3 with
        // size 1, no offset and scale 4 has its top at 5.
        const float top = own ? box.y + (own->offset().y + own->size().y * 0.5f) * transform().lossyScale().y : box.y;
        splashParty->transform().setPosition({at.x, top, splashParty->transform().position().z});
    }
    const SplashCollider* splash = body ? body->gameObject().GetComponent<SplashCollider>() : nullptr;
    if (!splash || !splash->thisRigidBody) return;
    const float speed =
        glm::length(splash->thisRigidBody->velocity()) + std::fabs(splash->thisRigidBody->angularVelocity());
    if (splashParty) splashParty->Emit(ParticlesFor(speed));
    // Drawn before the sound switch is tested, so a muted splash still draws from the level's
    // stream.
    const int pick = Choose(audioClips, audioSource ? audioSource->clip : std::string());
    if (!PlayerSwitches::soundOn || !audioSource || pick < 0) return;
    audioSource->clip = audioClips[static_cast<std::size_t>(pick)];
    audioSource->volume = VolumeFor(speed, PlayingBack());
    audioSource->Play();
}

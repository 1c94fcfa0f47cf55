#include "objects/BombScript.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/GJLerp.h"

#include "core/LevelLayers.h"
#include "core/Logger.h"
#include "core/PhysicsConstant.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/SoundRandom.h"
#include "core/theme/HapticManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "objects/BlastWave.h"
#include "objects/BombImpact.h"
#include "objects/ObstacleHost.h"

namespace {

// A bomb's blast pushes another bomb half as hard as other props.
constexpr float kBombPushShare = 0.5f;
// The smallest change of the fuse's pitch that restarts its hiss.
constexpr float kPitchStep = 0.05f;

bool PhysicsPaused() { return ObstacleHost::current && ObstacleHost::current->physicsPaused(); }
bool PlayingBack() { return ObstacleHost::current && ObstacleHost::current->isPlayingSolution(); }

} // namespace

void BombScript::Start() {
    if (!rigidBody) rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!thisRenderer) thisRenderer = gameObject().GetComponent<engine::Renderer>();
    if (!bombSource) bombSource = gameObject().AddComponent<AudioSource>();
    scale = transform().localScale().x / 5.0f;
    fuse.Take(gameObject());
    fuse.ShowSpark(false);
    countDown = countStart;
    UpdateFuse();
    blastRadius = 5.5f;
    fuse.ShowLine(true);
    if (rigidBody) {
        fuse.Tie(*rigidBody);
        rigidBody->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Discrete);
    }
}

void BombScript::UpdateFuse() {
    const float t = countStart > 0 ? static_cast<float>(countDown) / static_cast<float>(countStart) : 0.0f;
    fuse.Draw(t);
    if (!bombSource) return;
    // The hiss rises as the fuse burns down.
    bombSource->pitch = GJLerp::EaseOutCubic(1.5f, 1.0f, t, 1.0f);
    // The mixer takes a pitch when a clip starts: the loop starts again once it is off by a step.
    if (bombSource->isPlaying() && bombSource->loop && std::fabs(bombSource->pitch - playedPitch_) >= kPitchStep) {
        bombSource->Stop();
        bombSource->Play();
        playedPitch_ = bombSource->pitch;
    }
}

void BombScript::StartFuse() {
    if (aboutToExplode || exploding) return;
    fuse.ShowSpark(true);
    aboutToExplode = true;
    if (PlayerSwitches::soundOn && bombSource) {
        bombSource->clip = fuseClip;
        bombSource->loop = true;
        bombSource->Play();
        playedPitch_ = bombSource->pitch;
    }
}

void BombScript::StopFuse() {
    aboutToExplode = false;
    fuse.ShowSpark(false);
    // A fuse that stops burning stops hissing too.
    if (bombSource && bombSource->loop) {
        bombSource->Stop();
        bombSource->loop = false;
    }
}

void BombScript::FixedUpdate() {
    ObstacleScript::FixedUpdate();
    if (exploding || PhysicsPaused()) return;
    // A chain set by a bomb that went off earlier in this very step starts counting with the next,
    // so every link of a chain waits its whole delay whatever order the bombs update in.
    if (chainSetStep_ == engine::Time::fixedStepCount()) return;
    if (aboutToExplode) {
        --countDown;
        UpdateFuse();
        if (countDown <= 0) ExplodeNow(false);
    } else if (chainReacting) {
        if (--countDown <= 0) ExplodeNow(false);
    }
}

void BombScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const float speed = glm::length(collision.relativeVelocity);
    Logger::Log("Bomb hit:" + collision.name() + " tag:" + collision.tag() + " / " + std::to_string(speed));
    if (chainReacting || collision.contactCount == 0) return;
    if (BombImpact::Explodes(collision.relativeVelocity, collision.GetContact(0).normal, collision.name()))
        ExplodeNow(false);
}

void BombScript::BombDidExplode(BombScript& bomb) {
    if (&bomb == this) return;
    const BlastWave wave = BlastWave::Between(bomb, transform().position());
    if (wave.InHole() && !chainReacting && !exploding) {
        chainReacting = true;
        countDown = chainCount;
        chainSetStep_ = engine::Time::fixedStepCount();
    }
    if (rigidBody) rigidBody->AddForce(wave.Impulse() * kBombPushShare, engine::ForceMode2D::Impulse);
}

void BombScript::ExplodeNow(bool isSolutionPlayback) {
    if (PlayingBack() && !isSolutionPlayback) return;
    // A bomb goes off once, however often a fire or a record asks again.
    if (exploding) return;
    if (ObstacleHost::current && !ObstacleHost::current->TriggerBombExplosion(*this)) return;
    StopFuse();
    exploding = true;
    TakeOutOfPlay();
    PlayBlast();
}

void BombScript::TakeOutOfPlay() {
    fuse.ShowLine(false);
    fuse.Untie();
    // The layer takes it out of every contact; the scene draws all layers.
    if (thisRenderer) thisRenderer->setEnabled(false);
    gameObject().layer = LevelLayers::Get(PhysicsConstant::HiddenLayer);
    if (rigidBody) rigidBody->setSimulated(false);
}

void BombScript::PlayBlast() {
    if (PlayerSwitches::soundOn && bombSource && !bombClips.empty()) {
        bombSource->loop = false;
        bombSource->pitch = scale > 0.0f ? 1.0f / scale : 1.0f;
        bombSource->clip =
            bombClips[static_cast<std::size_t>(SoundRandom::Range(0, static_cast<int>(bombClips.size())))];
        bombSource->Play();
    }
    if (!PlayerSwitches::vibrateOn) return;
    if (!haptics) haptics = HapticManager::Instance();
    if (haptics) haptics->VibrateDevice(ImpactFeedbackStyle::Heavy);
}

/*
 * Swells a bubble with one coroutine and pops it with another when its collider leaves a trigger
 * tagged "water". Both coroutines write the same size field and the object's scale, so the burst
 * stops the growth before it starts its own animation. The burst ends by destroying the whole
 * object.
 */
#include "objects/fluids/BubbleScript.h"

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/ClipChooser.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kGrowSeconds = 1.0f;
constexpr float kBurstSeconds = 0.1f;

} // namespace

void BubbleScript::Awake() {
    if (!thisRigidbody) thisRigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!thisRenderer) thisRenderer = gameObject().GetComponentInChildren<engine::Renderer>();
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
}

void BubbleScript::Start() { StartCoroutine(Grow_CR(), "Grow_CR"); }

engine::Routine BubbleScript::Grow_CR() {
    float elapsed = 0.0f;
    while (elapsed < kGrowSeconds) {
        co_await engine::NextFrame{};
        elapsed = std::min(elapsed + engine::Time::deltaTime(), kGrowSeconds);
        size = GJLerp::EaseOutCubic(0.001f, 0.5f, elapsed, kGrowSeconds);
        transform().setLocalScale(glm::vec3(size));
    }
}

void BubbleScript::OnTriggerExit2D(engine::Collider2D& other) {
    // Burst does not test didBurst itself; this check keeps a second water exit from restarting
    // the pop.
    if (didBurst || other.gameObject().tag != "water") return;
    Burst();
}

void BubbleScript::Burst() {
    didBurst = true;
    // Left running, the growth would overwrite the burst's size and scale each frame.
    StopCoroutine("Grow_CR");
    if (thisRenderer) thisRenderer->material().color = burstMaterial;
    if (thisRigidbody) {
        // A kinematic body ignores forces but still moves by its velocity, so that is zeroed too.
        thisRigidbody->setVelocity({0.0f, 0.0f});
        thisRigidbody->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
    if (PlayerSwitches::soundOn && audioSource) {
        const int pick = ClipChooser::Choose(audioClips, audioSource->clip);
        // A negative pick means no clip, and the source stays as it was.
        if (pick >= 0) {
            audioSource->clip = audioClips[static_cast<std::size_t>(pick)];
            audioSource->Play();
        }
    }
    StartCoroutine(Burst_CR(), "Burst_CR");
}

engine::Routine BubbleScript::Burst_CR() {
    // Growth may have been cut short, so the swell is relative: a full-grown 0.5 ends at 0.75.
    const float from = size;
    float elapsed = 0.0f;
    while (elapsed < kBurstSeconds) {
        co_await engine::NextFrame{};
        elapsed = std::min(elapsed + engine::Time::deltaTime(), kBurstSeconds);
        size = GJLerp::EaseOutCubic(from, 1.5f * from, elapsed, kBurstSeconds);
        transform().setLocalScale(glm::vec3(size));
    }
    scene().Destroy(&gameObject());
}

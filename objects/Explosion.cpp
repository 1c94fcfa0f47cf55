/*
 * Shows a blast as a single particle burst and removes the object after its lifetime. Show books
 * the removal before it asks the host for a place on the game view, so the object goes away even
 * when there is no spot and nothing is drawn.
 */
#include "objects/Explosion.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr int kSparks = 48;
constexpr float kBurstSeconds = 0.45f;
// A bomb of scale 1 throws its fire about as far as its blast reaches.
constexpr float kReachAtScaleOne = 5.5f;
const glm::vec4 kHot{1.0f, 0.92f, 0.55f, 1.0f};
const glm::vec4 kEmber{0.95f, 0.25f, 0.05f, 0.0f};

} // namespace

void Explosion::Show(float size) {
    transform().setLocalScale(glm::vec3(size));
    scene().Destroy(&gameObject(), lifeSeconds);
    const glm::vec3 at = transform().position();
    const auto spot = ObstacleHost::current ? ObstacleHost::current->ShowOnGameView(gameObject(), at) : std::nullopt;
    if (!spot) return;
    currentPos = spot->anchoredPosition;
    Burst(size, spot->worldScale);
}

void Explosion::Burst(float size, float worldScale) {
    image = gameObject().GetComponentInChildren<engine::ParticleSystem>();
    if (!image) image = gameObject().AddComponent<engine::ParticleSystem>();
    image->Stop();
    const float reach = size * worldScale;
    image->startLifetime = kBurstSeconds;
    // Without gravity, speed times lifetime is the distance flown: at size 1 and world scale 1 the
    // sparks cover 5.5 in 0.45 seconds, about 12.2 a second.
    image->startSpeed = kReachAtScaleOne * reach / kBurstSeconds;
    image->spreadAngle = 360.0f;
    image->gravity = glm::vec3(0.0f);
    image->startColor = kHot;
    image->endColor = kEmber;
    image->startSize = 2.5f * reach;
    image->endSize = 0.6f * reach;
    image->Emit(kSparks);
}

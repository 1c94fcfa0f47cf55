#include "objects/Explosion.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace {

// In front of the level's objects.
constexpr float kFlashDepth = -1.0f;
constexpr int kSparks = 48;
constexpr float kBurstSeconds = 0.45f;
// A bomb of scale 1 throws its fire about as far as its blast reaches.
constexpr float kReachAtScaleOne = 5.5f;
const glm::vec4 kHot{1.0f, 0.92f, 0.55f, 1.0f};
const glm::vec4 kEmber{0.95f, 0.25f, 0.05f, 0.0f};

} // namespace

void Explosion::Show(float size) {
    transform().setLocalScale(glm::vec3(size));
    const glm::vec3 p = transform().position();
    transform().setPosition({p.x, p.y, kFlashDepth});
    scene().Destroy(&gameObject(), lifeSeconds);
    if (engine::Camera::FindMain(scene())) Burst(size);
}

void Explosion::Burst(float size) {
    image = gameObject().GetComponentInChildren<engine::ParticleSystem>();
    if (!image) image = gameObject().AddComponent<engine::ParticleSystem>();
    image->Stop();
    image->startLifetime = kBurstSeconds;
    image->startSpeed = kReachAtScaleOne * size / kBurstSeconds;
    image->spreadAngle = 360.0f;
    image->gravity = glm::vec3(0.0f);
    image->startColor = kHot;
    image->endColor = kEmber;
    image->startSize = 2.5f * size;
    image->endSize = 0.6f * size;
    image->Emit(kSparks);
}
